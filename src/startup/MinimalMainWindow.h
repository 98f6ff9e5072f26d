#pragma once
#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

namespace startup {

// The program's frame until the full main window takes its place: the catalogue's menus (shown
// and enabled by the menu model the rights act on), the lock command and the signed-in user's
// initials in the status bar.
class MinimalMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MinimalMainWindow(QWidget *parent = nullptr);
    ~MinimalMainWindow() override;

    QAction *action(const QString &item) const { return actions_.value(item); }
    QLabel *lblInitials = nullptr;
    void refreshUser();
    // Options > Users: the suite's user maintenance, for users who may manage users.
    void OpenUsers();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sync(const QString &item);
    QHash<QString, QAction *> actions_;
    QHash<QString, QMenu *> menus_;
};

} // namespace startup
