// Time from the last change of the channel plan's list to its table drawn, for a list of 10,000
// channels: the list is put in the plan's text area as a paste or an import puts it, and the
// table's viewport is then painted at once, so the time covers the text area taking the text, the
// plan's rules, the model's new rows and the drawing of what the table shows. The text area's own
// share (the same text put in a bare one) and the rules' own are timed apart: the time from the
// list changed to the table drawn is the whole less the text area's share.
#include "rules/plan_dialog.h"
#include "window/frm_settings.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = 10'000;
// Runs of each measure; CI's short run asks for fewer (PLAN_RUNS), its figures not judged.
constexpr int kRuns = 21;

// 10,000 channels 25 kHz apart from 144 MHz, each named; every N within mode 2's range. The
// second list differs in its names only, so that each run is a real change of the whole table.
std::string channelList(const char* name) {
    std::string list;
    for (int i = 0; i < kChannels; ++i) {
        list += std::to_string(144'000'000 + 25'000 * i) + " " + name + std::to_string(i) + "\n";
    }
    return list;
}

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = qEnvironmentVariableIntValue("PLAN_RUNS") > 0
                         ? qEnvironmentVariableIntValue("PLAN_RUNS")
                         : kRuns;
    corvell::FrmSettings window;
    window.show();
    QApplication::processEvents();
    for (QAction* action : window.actions()) {
        if (action->text().startsWith("Channel p")) {
            action->trigger();
        }
    }
    auto* plan = window.findChild<QWidget*>(QStringLiteral("dlgPlan"));
    auto* reference = plan->findChild<QLineEdit*>(QStringLiteral("txtReference"));
    auto* offset = plan->findChild<QLineEdit*>(QStringLiteral("txtOffset"));
    auto* area = plan->findChild<QPlainTextEdit*>(QStringLiteral("txtChannels"));
    auto* grid = plan->findChild<QTableView*>(QStringLiteral("grdPlan"));
    reference->setText(QStringLiteral("25k"));
    emit reference->textEdited(reference->text());
    offset->setText(QStringLiteral("-10.7M"));
    emit offset->textEdited(offset->text());
    QApplication::processEvents();

    const QString lists[] = {QString::fromStdString(channelList("CH")),
                             QString::fromStdString(channelList("Memory "))};
    std::vector<double> drawn;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        area->setPlainText(lists[run % 2]);
        grid->viewport()->repaint();
        drawn.push_back(milliseconds(timer));
        QApplication::processEvents();
    }

    QPlainTextEdit bare;
    std::vector<double> pasted;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        bare.setPlainText(lists[run % 2]);
        pasted.push_back(milliseconds(timer));
    }

    corvell::rules::PlanDialog rules;
    rules.open(2);
    rules.edited(corvell::rules::PlanField::Reference, "25k");
    rules.edited(corvell::rules::PlanField::Offset, "-10.7M");
    const std::string texts[] = {lists[0].toStdString(), lists[1].toStdString()};
    std::vector<double> alone;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        rules.edited(corvell::rules::PlanField::Channels, texts[run % 2]);
        alone.push_back(milliseconds(timer));
    }
    std::printf("channel plan, %d channels (%zu rows shown), medians of %d: pasted to table drawn "
                "%.1f ms, of which the text area taking the text %.1f ms; the plan's rules alone "
                "%.1f ms\n",
                kChannels, rules.view().rows.size(), runs, median(drawn), median(pasted),
                median(alone));
    return 0;
}
