#include <QtTest>

class TestEditorRoad : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TestEditorRoad)
#include "tst_editorroad.moc"
