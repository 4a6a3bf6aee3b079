// Events a form receives run as routines of the calling chain.
#include "app/application.h"
#include "errors/routine.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class golferform : public QWidget {
    Q_OBJECT
public:
    golferform()
    {
        auto* add = new QPushButton(QStringLiteral("Add"), this);
        add->setObjectName(QStringLiteral("cmdadd"));
        (new QVBoxLayout(this))->addWidget(add);
        connect(add, &QPushButton::clicked, this, [this] {
            depth = errors::depth();
            errors::routine inner("golferform.addgolfer");
            chain = errors::callers();
        });
    }
    int depth = 0;
    QStringList chain;
};

class tst_application : public QObject {
    Q_OBJECT
private slots:
    void clickisaroutine()
    {
        golferform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.findChild<QPushButton*>("cmdadd"), Qt::LeftButton);
        QCOMPARE(form.depth, 2);
        QCOMPARE(form.chain, (QStringList{"golferform.cmdadd.click", "main"}));
        QCOMPARE(errors::depth(), 1); // left again when the event is done
    }
    void namesoftheform()
    {
        golferform form;
        QEvent close(QEvent::Close), paint(QEvent::Paint);
        QCOMPARE(application::routinename(&form, &close), QByteArray("golferform.close"));
        QCOMPARE(application::routinename(form.findChild<QPushButton*>("cmdadd"), &close),
                 QByteArray("golferform.cmdadd.close"));
        QVERIFY(application::routinename(&form, &paint).isEmpty()); // drawing is no handler
    }
};

int main(int argc, char** argv)
{
    application app(argc, argv);
    errors::routine top("main");
    tst_application t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_application.moc"
