#pragma once

#include <QMessageBox>
#include <optional>

namespace corvell {

// The modal warning box a refusal is shown in. On Wayland, Qt 6.4 hides a window by destroying
// its surface on the main thread, while its event thread may at that moment be destroying the
// surface's last frame callback: a box answered right after it drew (the OK button's pressed look,
// its first frame) could abort the program. So once answered, a box draws nothing more and closes
// when the compositor has taken its last frame, which Qt tells by the window's next update
// request. Elsewhere it closes at once.
class RefusalBox : public QMessageBox {
public:
    RefusalBox(const QString& title, const QString& text, QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<int> answer;
};

} // namespace corvell
