// The window's texts in the user's language: the refusal boxes with the translation installed from
// the locale as the program installs it, run once per locale, CORVELL_READS saying which texts that
// locale must give: "designed" (the design's own Italian texts) or "english"; and every caption,
// title, menu caption and name for a screen reader looked up in the translation, the channel plan's
// lists and column titles included.
#include "dlg_plan.h"
#include "frm_settings.h"
#include "layout.h"
#include "plan_dialog.h"
#include "translation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

using namespace corvell;

class TranslationTest;
using Act = std::function<void(const TranslationTest&)>;
Q_DECLARE_METATYPE(Act)

// A translation that changes every text of the layout, to «text», and nothing else.
constexpr const char* kAddressing = "Addressing";

class MarkingTranslator : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        if (qstrlen(sourceText) == 0) {
            return {};
        }
        // The addressing's list items have their own context, named in the mark.
        if (qstrcmp(context, kAddressing) == 0) {
            return "«" + QString::fromUtf8(context) + ": " + QString::fromUtf8(sourceText) + "»";
        }
        if (qstrcmp(context, layout::kLayoutContext) != 0) {
            return {};
        }
        return "«" + QString::fromUtf8(sourceText) + "»";
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// The text a control shows, whatever its kind.
QString shownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        return frame->title();
    }
    if (const auto* entry = qobject_cast<const QLineEdit*>(w)) {
        return entry->text();
    }
    return {};
}

class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmSettings> window;
    QStringList shown; // "title|text" of each box, as the user read it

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

    // Stands in for the user before every refusal box: reads it as it is shown, then clicks OK from
    // the box's own event loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            shown << box->windowTitle() + '|' + box->text();
            QMetaObject::invokeMethod(
                box, [box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); },
                Qt::QueuedConnection);
        }
        return false;
    }

private slots:
    void initTestCase() {
        installTranslation(*QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(this);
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

    // Only the results are written over by the window as it starts, with numbers.
    void everyTextOfTheLayoutIsLookedUp() {
        window.reset();
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        window = std::make_unique<FrmSettings>();
        QCoreApplication::removeTranslator(&marking);
        const layout::Form& form = layout::settingsWindow();
        const auto marked = [](const char* text) { return "«" + QString::fromUtf8(text) + "»"; };
        QCOMPARE(window->windowTitle(), marked(form.title));
        for (const layout::Control& c : form.controls) {
            const QString text = shownText(find<QWidget>(c.name));
            if (*c.caption != '\0' && !text.isEmpty() && !text.front().isDigit()) {
                QVERIFY2(text == marked(c.caption),
                         qPrintable(QString(c.name) + " shows " + text + ", not translated"));
            }
        }
        for (const layout::AccessibleName& a : form.accessibleNames) {
            QCOMPARE(find<QWidget>(a.control)->accessibleName(), marked(a.name));
        }
        for (const layout::MenuAction& a : layout::entryMenu()) {
            const QList<QAction*> actions = window->actions();
            QVERIFY2(std::any_of(actions.begin(), actions.end(),
                                 [&](const QAction* action) {
                                     return action->text() == marked(a.caption);
                                 }),
                     a.caption);
        }
    }

    // The plan's lists and its table's column titles are read as its captions are.
    void thePlansItemsAndColumnTitlesAreLookedUp() {
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        rules::PlanDialog rules;
        const auto noChoice = [](rules::NInMode) {};
        DlgPlan plan(rules, noChoice, nullptr);
        const auto marked = [](const char* text) { return "«" + QString::fromUtf8(text) + "»"; };
        for (std::size_t c = 0; c < rules::kPlanChoices; ++c) {
            const auto* list = plan.findChild<QComboBox*>(rules::kPlanChoiceControls[c]);
            const auto items = rules::planChoiceItems(static_cast<rules::PlanChoice>(c));
            QCOMPARE(static_cast<std::size_t>(list->count()), items.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Each in its own context: the addressing's "Binary" is not the format's.
                const bool layoutContext = qstrcmp(items[i].context, layout::kLayoutContext) == 0;
                QCOMPARE(list->itemText(static_cast<int>(i)),
                         layoutContext ? marked(items[i].caption)
                                       : marked((QString(kAddressing) + ": " +
                                                 QString::fromUtf8(items[i].caption))
                                                    .toUtf8()
                                                    .constData()));
            }
        }
        const QAbstractItemModel* table = plan.findChild<QTableView*>("grdPlan")->model();
        const auto titles = rules::planColumnTitles();
        for (std::size_t c = 0; c < titles.size(); ++c) {
            QCOMPARE(table->headerData(static_cast<int>(c), Qt::Horizontal).toString(),
                     marked(titles[c]));
        }
        QCoreApplication::removeTranslator(&marking);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
