#include "QuorlinMac/entry/QuorlinLauncher.h"

int main(int argc, char *argv[]) { return QuorlinLauncher::main(argc, argv); }
