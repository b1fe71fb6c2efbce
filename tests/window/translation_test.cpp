// The window's texts in the user's language: the refusal boxes and a caption of each form with the
// translation installed from the locale as the program installs it, and every caption of each form
// shown whole in it, run once per locale, CORVELL_READS saying which texts that locale must give:
// "designed" (the design's own texts, the refusals in Italian) or the language of a translation,
// "english", "german", "french" or "spanish"; and every caption, title, menu caption and name for
// a screen reader looked up in the translation, the channel plan's lists and column titles
// included.
#include "rules/layout.h"
#include "rules/plan_dialog.h"
#include "tests/window/text_room.h"
#include "window/dlg_frequency.h"
#include "window/dlg_loop.h"
#include "window/dlg_plan.h"
#include "window/frm_settings.h"
#include "window/translation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

// What CORVELL_READS may name, in the order a test's table gives each one's texts.
const QStringList kReads{"designed", "english", "german", "french", "spanish"};

// The texts of a table's row that the locale under test must give.
QString asRead(const QStringList& texts) {
    const QString reads = qEnvironmentVariable("CORVELL_READS");
    const auto at = kReads.indexOf(reads);
    if (at < 0 || at >= texts.size()) {
        qFatal("CORVELL_READS is '%s', not one of %s", qPrintable(reads),
               qPrintable(kReads.join(", ")));
    }
    return texts.at(at);
}

// Where an N chosen in the channel plan goes when no window takes it.
void chosenNowhere(rules::NInMode /*n*/) {}
void modeNowhere(Mode /*mode*/) {}

// The window's dialogs, built as the program builds them over it.
struct Dialogs {
    rules::FrequencyDialog frequencyRules;
    DlgFrequency frequency;
    rules::PlanDialog planRules;
    DlgPlan plan;
    rules::LoopDialog loopRules;
    DlgLoop loop;
    explicit Dialogs(QWidget* window)
        : frequency(frequencyRules, window), plan(planRules, chosenNowhere, modeNowhere, nullptr),
          loop(loopRules, &plan) {}
};

// The form the layout names `name`: the window or one of its dialogs.
QWidget* formNamed(QWidget* window, Dialogs& dialogs, const QString& name) {
    for (QWidget* form : std::initializer_list<QWidget*>{window, &dialogs.frequency, &dialogs.plan,
                                                         &dialogs.loop}) {
        if (form->objectName() == name) {
            return form;
        }
    }
    qFatal("no form %s", qPrintable(name));
}

class TranslationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FrmSettings> window;
    QStringList shown; // "title|text" of each box, as the user read it

    template <class W> [[nodiscard]] W* find(const QString& name) const {
        W* w = window->findChild<W*>(name);
        if (w == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return w;
    }
    void retype(const QString& typed) const {
        auto* entry = find<QLineEdit>("txtDivideByN");
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, typed);
    }
    // The entry's menu as a right click opens it: each item's text, without its shortcut.
    [[nodiscard]] QStringList entryMenuItems() const {
        auto* entry = find<QLineEdit>("txtDivideByN");
        const QPoint at(5, entry->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, entry->mapToGlobal(at));
        QApplication::sendEvent(entry, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            qFatal("the entry's menu did not open");
        }
        QStringList items;
        for (const QAction* action : menu->actions()) {
            items << action->text().section('\t', 0, 0);
        }
        menu->close();
        return items;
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
        // The box's title and text as each of kReads reads them.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no divisor")
            << Act([](auto& t) { t.retype("x"); })
            << QStringList{"Errore Divide-By-N", "No divisor N", "Kein Teiler N",
                           "Aucun diviseur N", "Falta el divisor N"}
            << QStringList{"Inserire il valore del divisore", "Type the divisor N",
                           "Teiler N eingeben", "Saisissez le diviseur N", "Escriba el divisor N"};
        QTest::newRow("no mode") << Act([](auto& t) {
            t.click("Opt_8");
            t.click("ckK_3");
        })
                                 << QStringList{"Errore MODE", "No such mode", "Kein solcher Modus",
                                                "Mode inexistant", "Modo inexistente"}
                                 << QStringList{
                                        "Errore dati MODE",
                                        "Set Ka, Kb and Kc to one of the chip's modes",
                                        "Ka, Kb und Kc auf einen der Modi des Bausteins stellen",
                                        "Réglez Ka, Kb et Kc sur l'un des modes du circuit",
                                        "Ponga Ka, Kb y Kc en uno de los modos del circuito"};
        const QStringList tooLarge{"Overflow", "N too large", "N zu groß", "N trop grand",
                                   "N demasiado grande"};
        QTest::newRow("over 15999")
            << Act([](auto& t) { t.retype("16000"); }) << tooLarge
            << QStringList{"Max. divisione = 15999", "N can be 15999 at most",
                           "N darf höchstens 15999 sein", "N vaut au plus 15999",
                           "N puede ser como máximo 15999"};
        QTest::newRow("over 9999 in mode 10")
            << Act([](auto& t) {
                   t.click("Opt_10");
                   t.retype("10000");
               })
            << tooLarge
            << QStringList{"Max. divisione = 9999\r\ncon MODE = 5 oppure 10",
                           "N can be 9999 at most\r\nin mode 5 or 10",
                           "N darf höchstens 9999 sein\r\nin Modus 5 oder 10",
                           "N vaut au plus 9999\r\nen mode 5 ou 10",
                           "N puede ser como máximo 9999\r\nen modo 5 o 10"};
    }

    void refusalsSpeakTheUsersLanguage() {
        QFETCH(Act, act);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        act(*this);
        QCOMPARE(shown, QStringList{asRead(titles) + '|' + asRead(texts)});
    }

    void aCaptionOfEachFormSpeaksTheUsersLanguage_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("texts"); // the caption as each of kReads reads it
        QTest::newRow("the window")
            << "frmSettings"
            << "lblReminder"
            << QStringList{
                   "Reminder value (1st sec.):", "Reminder value (1st sec.):",
                   "Restwert (1. Stufe):", "Reste (1er étage)\u00a0:", "Resto (1.ª etapa):"};
        QTest::newRow("N from frequency")
            << "dlgFrequency"
            << "lblPrescaler"
            << QStringList{
                   "Prescaler:", "Prescaler:", "Vorteiler:", "Prédiviseur\u00a0:", "Preescalador:"};
        QTest::newRow("the channel plan")
            << "dlgPlan"
            << "lblReference"
            << QStringList{
                   "Reference:", "Reference:", "Referenz:", "Référence\u00a0:", "Referencia:"};
    }

    void aCaptionOfEachFormSpeaksTheUsersLanguage() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QStringList, texts);
        Dialogs dialogs(window.get());
        QCOMPARE(shownText(formNamed(window.get(), dialogs, form)->findChild<QWidget*>(control)),
                 asRead(texts));
    }

    // The layout's sizes are fixed: a caption in the user's language must fit the control the
    // design's caption fits.
    void everyCaptionShowsWhole() {
        Dialogs dialogs(window.get());
        QStringList cramped;
        for (const layout::Form* table : {&layout::settingsWindow(), &layout::frequencyDialog(),
                                          &layout::planDialog(), &layout::loopDialog()}) {
            const QWidget* shownForm = formNamed(window.get(), dialogs, table->name);
            for (const layout::Control& c : table->controls) {
                const TextRoom room = textRoom(shownForm->findChild<QWidget*>(c.name));
                if (room.needed > room.given) {
                    cramped << QStringLiteral("%1 %2 needs %3 pixels, has %4")
                                   .arg(table->name, c.name)
                                   .arg(room.needed)
                                   .arg(room.given);
                }
            }
        }
        QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join("; ")));
    }

    // The sentences the rules compose as the program runs are said in the translation too: here
    // what a screen reader hears for the preset.
    void aComposedSentenceSpeaksTheUsersLanguage() {
        QCOMPARE(find<QLineEdit>("txtPreset")->accessibleName(),
                 asRead({"Preset value: 500", "Preset value: 500", "Voreinstellwert: 500",
                         "Valeur préchargée\u00a0: 500", "Valor de precarga: 500"}));
    }

    // The captions N from frequency's buttons take as it runs fit them as the layout's do, with
    // the widest mode in them: a channel between two N mode 10 cannot take offers each neighbour in
    // mode 8, and a whole N over its limit Use N in mode 8.
    void composedCaptionsShowWhole() {
        Dialogs dialogs(window.get());
        rules::FrequencyDialog& rules = dialogs.frequencyRules;
        rules.open(10, std::nullopt);
        rules.edited(rules::FrequencyField::Reference, "12.5k");
        const rules::FrequencyDialogView between =
            rules.edited(rules::FrequencyField::Channel, "145.51M");
        const rules::FrequencyDialogView whole =
            rules.edited(rules::FrequencyField::Channel, "145.5M");
        const std::pair<const char*, std::string> captions[] = {
            {"cmdUseLower", between.lower.useInMode},
            {"cmdUseUpper", between.upper.useInMode},
            {"cmdUseNInMode", whole.useNInMode}};
        for (const auto& [name, caption] : captions) {
            QVERIFY2(!caption.empty(), name);
            auto* button = dialogs.frequency.findChild<QAbstractButton*>(name);
            button->setText(QString::fromStdString(caption));
            const TextRoom room = textRoom(button);
            QVERIFY2(room.needed <= room.given,
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                    .arg(name, button->text())
                                    .arg(room.needed)
                                    .arg(room.given)));
        }
    }

    // A menu item is chosen from the keyboard by its underlined letter: the entry's menu, Qt's own
    // items and the window's together, underlines a different one in each item.
    void theEntrysMenuUnderlinesADifferentLetterInEachItem() {
        QHash<QKeySequence, QString> underlined;
        for (const QString& item : entryMenuItems()) {
            const QKeySequence letter = QKeySequence::mnemonic(item);
            QVERIFY2(letter.isEmpty() || !underlined.contains(letter),
                     qPrintable(item + " and " + underlined.value(letter)));
            underlined.insert(letter, item);
        }
    }

    // The entry's standard items are Qt's own, in the reader's language too.
    void theEntrysStandardItemsSpeakTheUsersLanguage() {
        const QStringList items = entryMenuItems();
        const QString paste = asRead({"&Paste", "&Paste", "Einf&ügen", "Co&ller", "&Pegar"});
        QVERIFY2(items.contains(paste), qPrintable(items.join(", ")));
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
        DlgPlan plan(rules, noChoice, modeNowhere, nullptr);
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
