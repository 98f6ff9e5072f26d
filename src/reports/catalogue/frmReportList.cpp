/*
 * Builds a dialog with a banner and a menu bar whose entries come from reportListTree(); a leaf
 * with a command runs it by its name. The visible and enabled state lives in menus_, and mirror
 * copies it to the matching action, first while the menus are built and again when menus_ reports
 * a change. The opener's load step runs after both are in place, so what it changes shows in the
 * menus.
 */
#include "reports/catalogue/frmReportList.h"

#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "shared/HospitalSettings.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

namespace reports::catalogue {

frmReportList::frmReportList(const LoadStep &loadStep, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportList"));
    setWindowTitle(QStringLiteral("Reports And Logbooks"));
    // Title and close box only: without CustomizeWindowHint the window manager adds minimize and
    // maximize buttons of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto *layout = new QVBoxLayout(this);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Keeps the bar inside the dialog on platforms that would otherwise move it to a menu bar
    // outside the window.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    buildBanner();
    layout->addWidget(Picture1);
    buildMenus();
    // Hooked up before the load step: changes made there would otherwise not reach the actions,
    // which buildMenus has already given their first state.
    menus_.changed = [this](const QString &item) { mirror(item); };
    if (loadStep)
        loadStep(menus_);
    ui::resizeWithinScreen(this, QSize(620, 360));
}

void frmReportList::buildBanner()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    auto *banner = new QVBoxLayout(Picture1);
    const auto label = [this](const char *name, const QString &text, int points) {
        auto *l = new QLabel(text, Picture1);
        l->setObjectName(QString::fromLatin1(name));
        QFont f(QStringLiteral("Georgia"), points, QFont::Bold);
        f.setStyleHint(QFont::Serif);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    const auto line = [this](const char *name) {
        auto *l = new QFrame(Picture1);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(QFrame::HLine);
        return l;
    };
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    // The label has no buddy, so its "&" shows as it stands: REPORTS and one ampersand.
    Label4 = label("Label4", QStringLiteral("REPORTS &"), 22);
    Label2 = label("Label2", QStringLiteral("PHILHEALTH"), 28);
    Label7 = label("Label7", QStringLiteral("LOGBOOKS"), 22);
    Line1 = line("Line1");
    Line2 = line("Line2");
    banner->addStretch();
    banner->addWidget(Image1);
    banner->addWidget(Line1);
    banner->addWidget(Label4);
    banner->addWidget(Label2);
    banner->addWidget(Label7);
    banner->addWidget(Line2);
    banner->addStretch();
}

// Walks the tree once, so a parent must come before its children: a submenu is entered under its
// name, and later items look their holder up there. Only a submenu may lack a holder, and it then
// becomes a top-level menu; separators and leaves need one.
void frmReportList::buildMenus()
{
    QHash<QString, QMenu *> submenus;
    for (const ReportListItem &i : reportListTree()) {
        const QString name = QLatin1String(i.name), caption = QLatin1String(i.caption), parent = QLatin1String(i.parent);
        QMenu *holder = submenus.value(parent);
        QAction *a = nullptr;
        if (caption == QLatin1String("-")) {
            a = holder->addSeparator();
        } else if (hasSubmenu(name)) {
            QMenu *m = holder ? holder->addMenu(caption) : menuBar->addMenu(caption);
            m->setObjectName(name);
            submenus.insert(name, m);
            // A submenu is hidden or disabled through its own action, so mirror can treat it like
            // a leaf.
            a = m->menuAction();
        } else {
            a = holder->addAction(caption);
            // The name is captured by value because the loop's strings are gone by the time of the
            // click; ClientName is read at the click.
            if (!i.noCommand())
                ui::connect(a, &QAction::triggered, this, [this, name] { runCatalogueCommand(name, shared::hospital().ClientName, this); });
        }
        a->setObjectName(name);
        actions_.insert(name, a);
        mirror(name);
    }
}

void frmReportList::keyPressEvent(QKeyEvent *event)
{
    // QDialog rejects itself on Escape, so the key is stopped before it gets there.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmReportList::mirror(const QString &item)
{
    // A name without an action gives a null pointer here and is passed over.
    if (QAction *a = actions_.value(item)) {
        a->setVisible(menus_.isVisible(item));
        a->setEnabled(menus_.isEnabled(item));
    }
}

} // namespace reports::catalogue
