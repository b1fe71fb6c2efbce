// The refusal boxes in the user's language, the translation installed from the locale as the
// program installs it. Run once per locale; CORVELL_READS says which texts that locale must give:
// "designed" (the design's own Italian texts) or "english".
#include "frm_settings.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace corvell;

class RefusalLanguageTest;
using Act = std::function<void(const RefusalLanguageTest&)>;
Q_DECLARE_METATYPE(Act)

class RefusalLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmSettings> window;
    QStringList shown; // "title|text" of each box, as the user read it
    QTimer answering;

    template <class W> W* find(const QString& name) const {
        W* w = window->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return w;
    }
    void retype(const QString& typed) const {
        QLineEdit* entry = find<QLineEdit>("txtDivideByN");
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, typed);
    }
    void click(const QString& name) const {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }

    // Stands in for the user before every modal box: reads it and clicks OK.
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            return;
        }
        box->setProperty("answered", true);
        shown << box->windowTitle() + '|' + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        installTranslation(*QCoreApplication::instance());
        connect(&answering, &QTimer::timeout, this, &RefusalLanguageTest::answer);
        answering.start(0);
    }

    void init() {
        window = std::make_unique<FrmSettings>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        shown.clear();
    }

    void cleanup() { window.reset(); }

    void refusalsSpeakTheUsersLanguage_data() {
        QTest::addColumn<Act>("act");
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("english");
        QTest::newRow("no divisor") << Act([](auto& t) { t.retype("x"); })
                                    << "Errore Divide-By-N|Inserire il valore del divisore"
                                    << "No divisor N|Type the divisor N";
        QTest::newRow("no mode") << Act([](auto& t) {
            t.click("Opt_8");
            t.click("ckK_3");
        }) << "Errore MODE|Errore dati MODE"
                                 << "No such mode|Set Ka, Kb and Kc to one of the chip's modes";
        QTest::newRow("over 15999")
            << Act([](auto& t) { t.retype("16000"); }) << "Overflow|Max. divisione = 15999"
            << "N too large|N can be 15999 at most";
        QTest::newRow("over 9999 in mode 10")
            << Act([](auto& t) {
                   t.click("Opt_10");
                   t.retype("10000");
               })
            << "Overflow|Max. divisione = 9999\r\ncon MODE = 5 oppure 10"
            << "N too large|N can be 9999 at most\r\nin mode 5 or 10";
    }

    void refusalsSpeakTheUsersLanguage() {
        QFETCH(Act, act);
        QFETCH(QString, designed);
        QFETCH(QString, english);
        const QString reads = qEnvironmentVariable("CORVELL_READS");
        QVERIFY2(reads == "designed" || reads == "english",
                 qPrintable("CORVELL_READS is '" + reads + "', not designed or english"));
        act(*this);
        QCOMPARE(shown, QStringList{reads == "designed" ? designed : english});
    }
};

QTEST_MAIN(RefusalLanguageTest)
#include "refusal_language_test.moc"
