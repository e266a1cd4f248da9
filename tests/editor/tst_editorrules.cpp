#include "QuorlinMac/editor/EditorRules.h"

#include <QtTest>

class TestEditorRules : public QObject
{
    Q_OBJECT
private slots:
    void trimmedTitle() {}
};

QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
