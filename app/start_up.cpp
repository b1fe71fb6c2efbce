#include "app/start_up.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace corvell {
namespace {

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Show this help and exit."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    return option;
}

// Qt's own options are single-dash words: read as long options, one unknown to this program stays
// one unknown option instead of a row of unknown letters.
void defineOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Shows how to wire a five-section programmable divide-by-N counter chip: the levels of\n"
        "its jam inputs J1 to J16 and of its mode inputs Ka, Kb and Kc for a wanted N.\n"
        "Qt's own options are accepted too, such as -platform NAME and -style NAME."));
    parser.addOption(helpOption());
    parser.addOption(versionOption());
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString programName() {
    return QCoreApplication::applicationName();
}

// What Qt says while the application object starts is held back: when no display can be reached,
// Qt aborts with a fatal message after several lines of detail, and one plain line serves a user
// at a terminal better than those and a core dump. A mistake in the arguments, likewise, is told
// on its own line.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        print(stderr,
              programName() +
                  QStringLiteral(": cannot open the window: no display could be reached "
                                 "(set DISPLAY or WAYLAND_DISPLAY, or choose -platform)\n"));
        std::_Exit(1);
    }
    heldMessages().push_back({type, QByteArray(context.category), text});
}

// Qt has taken its own options (-platform, -style, ...) from the arguments by now.
std::optional<QString> findArgumentMistake() {
    QCommandLineParser parser;
    defineOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("Unexpected argument '%1'.")
            .arg(parser.positionalArguments().first());
    }
    return std::nullopt;
}

void passOnHeldMessages() {
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}

} // namespace

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("corvell-settings"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVELL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVELL_APP_ID));
}

// Qt's options are still among the arguments here, so a parse error means nothing yet; only a
// request for help or the version is acted on.
std::optional<int> answerInformationRequest(int argc, char* argv[]) {
    QStringList arguments;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        arguments << QString::fromLocal8Bit(argument);
    }
    QCommandLineParser parser;
    defineOptions(parser);
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(helpOption())) {
        // Without an application object yet, Qt's own usage line cannot name the program.
        const QString help = parser.helpText();
        print(stdout, QStringLiteral("Usage: %1 [options]").arg(programName()) +
                          help.mid(help.indexOf('\n')));
        return 0;
    }
    if (parser.isSet(versionOption())) {
        print(stdout, programName() + ' ' + QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    return std::nullopt;
}

Started startApplication(int& argc, char* argv[]) {
    const QtMessageHandler previous = qInstallMessageHandler(holdOrGiveUp);
    Started started{std::make_unique<QApplication>(argc, argv)};
    qInstallMessageHandler(previous);
    if (const std::optional<QString> mistake = findArgumentMistake()) {
        heldMessages().clear();
        print(stderr, QStringLiteral("%1: %2 See %1 --help.\n").arg(programName(), *mistake));
        started.app.reset();
        started.exitStatus = 2;
        return started;
    }
    passOnHeldMessages();
    return started;
}

} // namespace corvell
