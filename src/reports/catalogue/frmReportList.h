#pragma once
#include "reports/catalogue/ReportListTree.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;

namespace reports::catalogue {

// "Reports And Logbooks": a banner and the catalogue's three menus; each leaf's command opens its
// report dialog (or list, or report window) over the catalogue. The load step, run at each
// opening before the show, is given by the opener: the start-up's rights sequence over the main
// window's menus. It receives the catalogue's own items, which it leaves in their design state.
class frmReportList : public QDialog {
    Q_OBJECT
public:
    using LoadStep = std::function<void(ReportListMenu &catalogueItems)>;
    explicit frmReportList(const LoadStep &loadStep = {}, QWidget *parent = nullptr);

    // The catalogue's items by name, as the rights code acts on them; the menus follow it.
    ReportListMenu &menus() { return menus_; }
    // The menu item (its action) of a name.
    QAction *action(const QString &item) const { return actions_.value(item); }

    QMenuBar *menuBar = nullptr;
    QFrame *Picture1 = nullptr;
    QLabel *Label4 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Image1 = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr;

protected:
    // The catalogue has no keys of its own: Escape does not close it (its close box does).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildBanner();
    void buildMenus();
    void mirror(const QString &item);

    ReportListMenu menus_;
    QHash<QString, QAction *> actions_;
};

} // namespace reports::catalogue
