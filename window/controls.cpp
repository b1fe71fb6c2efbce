#include "window/controls.h"

#include "rules/layout.h"
#include "rules/text_colours.h"
#include "window/focus_ring.h"
#include "window/release_aware.h"
#include "window/translation.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <span>

namespace corvell {

using layout::Control;
using layout::Kind;

namespace {

// The family each font the layout names is drawn in: the named font where it is installed, else
// the first of its stand-ins installed, else the name, left to fontconfig.
QHash<QString, QString>& standIns() {
    static QHash<QString, QString> families;
    return families;
}

} // namespace

// Asked for a font it does not have, Qt first has fontconfig sort every installed font for the
// closest one, several milliseconds at start-up for each family; so where a named font is missing
// the window asks for an installed stand-in by its own name.
void registerFontStandIns() {
    if (!standIns().isEmpty()) {
        return;
    }
    const QStringList installed = QFontDatabase::families();
    for (const layout::StandIn& s : layout::standIns()) {
        const QString named = QLatin1String(s.family);
        const auto found = std::find_if(s.standIns.begin(), s.standIns.end(), [&](const char* f) {
            return installed.contains(QLatin1String(f));
        });
        const bool drawnAsNamed = installed.contains(named) || found == s.standIns.end();
        standIns().insert(named, drawnAsNamed ? named : QLatin1String(*found));
    }
}

namespace {

// High-DPI scaling scales the text together with the controls.
QFont fontOf(const layout::Font& f) {
    const QString family = QString::fromLatin1(f.family);
    QFont font(standIns().value(family, family));
    font.setPixelSize(layout::pixelSize(f));
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

QColor colourOf(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

Qt::Alignment alignmentOf(layout::Align align) {
    switch (align) {
    case layout::Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case layout::Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case layout::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

constexpr const char* kReadOnlyProperty = "corvellReadOnly";

// A box that shows a result: read out as a check box the user cannot change, with no action to
// toggle it.
class ReadOnlyBoxAccessible : public QAccessibleWidget {
public:
    explicit ReadOnlyBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const QCheckBox*>(widget())->isChecked();
        state.readOnly = true;
        return state;
    }
};

// A label that shows a result: read out as text the user cannot change, with its name.
class ReadOnlyLabelAccessible : public QAccessibleWidget {
public:
    explicit ReadOnlyLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* readOnlyOutputs(const QString& className, QObject* object) {
    if (!object->property(kReadOnlyProperty).toBool()) {
        return nullptr;
    }
    if (className == QLatin1String("QCheckBox")) {
        return new ReadOnlyBoxAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QLabel")) {
        return new ReadOnlyLabelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// A result's reader view was made while it was built, as that of a control like any other; it is
// dropped so that the next one is made as read-only.
void readOutAsReadOnly(QWidget* output) {
    output->setProperty(kReadOnlyProperty, true);
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(output)));
}

// Where the desktop's palette asks for high contrast, every text is drawn readable.
layout::Look lookAsked() {
    const QPalette desktop = QGuiApplication::palette();
    return layout::highContrastAsked(desktop.color(QPalette::WindowText).rgb() & 0xFFFFFFU,
                                     desktop.color(QPalette::Window).rgb() & 0xFFFFFFU)
               ? layout::Look::Readable
               : layout::Look::Designed;
}

QWidget* create(const Control& c, QWidget* parent) {
    const QString caption = translated(layout::kLayoutContext, c.caption);
    switch (c.kind) {
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(alignmentOf(c.align));
        label->setWordWrap((c.flags & layout::kWrap) != 0);
        if (c.flags & layout::kBorder) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
        }
        return label;
    }
    case Kind::Entry:
    case Kind::OutputBox: {
        auto* box = new QLineEdit(caption, parent);
        if (c.kind == Kind::OutputBox) {
            // A result lies on the window's face, as the design draws its boxes.
            box->setReadOnly(true);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            box->setPalette(palette);
        }
        if (c.maxLength > 0) {
            box->setMaxLength(c.maxLength);
        }
        return box;
    }
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::CheckBox: {
        auto* box = new ReleaseAware<QCheckBox>(caption, parent);
        box->setChecked(c.flags & layout::kChecked);
        return box;
    }
    case Kind::Option:
        return new ReleaseAware<QRadioButton>(caption, parent);
    case Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Kind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        // Tab goes on to the next control, as in every other field of a form.
        area->setTabChangesFocus(true);
        return area;
    }
    case Kind::Choice:
        return new QComboBox(parent);
    case Kind::Grid: {
        auto* grid = new QTableView(parent);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setTabKeyNavigation(false);
        return grid;
    }
    case Kind::Line: {
        // Filled rather than stroked: at a fractional scale a one-pixel pen can fall between two
        // rows of device pixels and vanish, where a filled strip one pixel wide always covers one.
        auto* line = new QFrame(parent);
        line->setAutoFillBackground(true);
        line->setBackgroundRole(QPalette::WindowText);
        return line;
    }
    }
    return nullptr;
}

QRect geometryOf(const Control& c) {
    const layout::PixelRect r = layout::pixelGeometry(c);
    return {r.left, r.top, r.width, r.height};
}

// Lines draw in the text colour; boxes that show results keep theirs when disabled.
void colourText(QPalette& palette, std::uint32_t rgb) {
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, colourOf(rgb));
    }
}

void style(QWidget* w, const Control& c, layout::Look look) {
    w->setFont(fontOf(c.font.value_or(layout::kWindowFont)));
    QPalette palette = w->palette();
    if (c.background) {
        w->setAutoFillBackground(true);
        palette.setColor(w->backgroundRole(), colourOf(*c.background));
    }
    if (c.textColour) {
        colourText(palette, layout::textColour(c, look));
    }
    w->setPalette(palette);
    w->setEnabled(!(c.flags & layout::kDisabled));
    if (c.flags & (layout::kDisabled | layout::kReadOnly)) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    if (c.flags & layout::kReadOnly) {
        readOutAsReadOnly(w);
    }
    if (c.flags & layout::kHidden) {
        w->hide();
    }
}

QWidget* controlNamed(const QWidget* form, const char* name) {
    return control(form, QString::fromLatin1(name));
}

void chainTabOrder(const QWidget* form, std::span<const char* const> order) {
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(controlNamed(form, order[i - 1]), controlNamed(form, order[i]));
    }
}

} // namespace

void missingControl(const QWidget* form, const QString& name) {
    qFatal("corvell-settings: %s has no control %s of the kind the program needs",
           qPrintable(form->objectName()), qPrintable(name));
}

namespace {

// The style's light palette, with its greyed texts and the selection's text made readable where
// the desktop asks for high contrast.
QPalette lightPalette(const QStyle* style, layout::Look look) {
    QPalette palette = style->standardPalette();
    if (look == layout::Look::Readable) {
        const auto face = palette.color(QPalette::Window).rgb() & 0xFFFFFFU;
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            const auto greyed = palette.color(QPalette::Disabled, role).rgb() & 0xFFFFFFU;
            palette.setColor(QPalette::Disabled, role, colourOf(layout::readableOn(greyed, face)));
        }
        const auto selection = palette.color(QPalette::Highlight).rgb() & 0xFFFFFFU;
        const auto selectedText = palette.color(QPalette::HighlightedText).rgb() & 0xFFFFFFU;
        palette.setColor(QPalette::Highlight,
                         colourOf(layout::readableOn(selection, selectedText)));
    }
    return palette;
}

} // namespace

// The fixed colours of the controls were chosen against the style's own light palette; a dark
// desktop palette would put white text on the pale bands and black captions on dark grey, so the
// window and its dialogs keep that light palette whatever the desktop's. A high-contrast desktop
// gets every text of it readable instead.
void buildForm(QWidget* form, const layout::Form& table) {
    const layout::Look look = lookAsked();
    form->setObjectName(QString::fromLatin1(table.name));
    form->setWindowTitle(translated(layout::kLayoutContext, table.title));
    form->setFixedSize(layout::pixels(table.width), layout::pixels(table.height));
    form->setPalette(lightPalette(form->style(), look));
    form->setFont(QApplication::font());
    for (const Control& c : table.controls) {
        QWidget* w = create(c, c.container ? controlNamed(form, c.container) : form);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(geometryOf(c));
        style(w, c, look);
        // Labels and lines lie on their container's surface, beneath its other controls.
        if (c.kind == Kind::Label || c.kind == Kind::Line) {
            w->lower();
        }
    }
    for (const layout::AccessibleName& a : table.accessibleNames) {
        controlNamed(form, a.control)
            ->setAccessibleName(translated(layout::kLayoutContext, a.name));
    }
    chainTabOrder(form, table.tabOrder);
}

namespace {

void markOutputAs(QWidget* output, const Control& c, bool marked) {
    QFont font = output->font();
    font.setItalic(marked);
    output->setFont(font);
    QPalette palette = output->palette();
    // Every output has its own colour; the layout's tests see to it.
    colourText(palette, layout::textColour(c, lookAsked(), marked));
    output->setPalette(palette);
}

} // namespace

void markOutput(QWidget* output, bool marked) {
    markOutputAs(output, layout::control(output->objectName().toStdString()), marked);
}

void markOutput(QWidget* output, const layout::Form& table, bool marked) {
    const auto found =
        std::find_if(table.controls.begin(), table.controls.end(),
                     [output](const Control& c) { return output->objectName() == c.name; });
    if (found == table.controls.end()) {
        missingControl(output->parentWidget(), output->objectName());
    }
    markOutputAs(output, *found, marked);
}

void buildWindow(QWidget* window) {
    static const bool readOnlyOutputsRegistered =
        (QAccessible::installFactory(&readOnlyOutputs), true);
    Q_UNUSED(readOnlyOutputsRegistered);
    drawFocusRings();
    // An entry lays its text out in the application's font before it takes its window's; were
    // that Qt's default, the entry would load a font the window never shows.
    QApplication::setFont(fontOf(layout::kWindowFont));
    buildForm(window, layout::settingsWindow());
}

} // namespace corvell
