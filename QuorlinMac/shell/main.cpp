#include "shell/QuorlinLauncher.h"

int main(int argc, char *argv[])
{
    return QuorlinLauncher::main(argc, argv);
}
