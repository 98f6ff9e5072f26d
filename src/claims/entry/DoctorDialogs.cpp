#include "claims/entry/DoctorDialogs.h"

#include "claims/entry/ClaimLookups.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
db::Connection &connOf(db::Connection *c)
{
    db::Connection *conn = c ? c : db::defaultConnection();
    if (!conn)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *conn;
}

QString dateText(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid() || d.date() <= db::unsetDate())
        return {};
    return d.date().toString(QStringLiteral("MM/dd/yyyy"));
}

QString cellText(const QTableWidget *t, int r, int c)
{
    const QTableWidgetItem *it = t->item(r, c);
    return it ? it->text() : QString();
}
} // namespace

// ---------------------------------------------------------------------------------------------
frmDoctorType::frmDoctorType(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorType"));
    setWindowTitle(QStringLiteral("Update Doctor Type"));
    auto *root = new QVBoxLayout(this);
    auto *head = new QFormLayout;
    auto box = [](const QString &name) {
        auto *b = new QLineEdit;
        b->setObjectName(name);
        b->setReadOnly(true);
        return b;
    };
    txtPatientName = box(QStringLiteral("txtPatientName"));
    txtIDNum = box(QStringLiteral("txtIDNum"));
    txtAdmDate = box(QStringLiteral("txtAdmDate"));
    txtDcrDate = box(QStringLiteral("txtDcrDate"));
    head->addRow(QStringLiteral("Patient Name"), txtPatientName);
    head->addRow(QStringLiteral("Adm #"), txtIDNum);
    head->addRow(QStringLiteral("Adm. Date"), txtAdmDate);
    head->addRow(QStringLiteral("Dcr. Date"), txtDcrDate);
    root->addLayout(head);
    grdOrder = new QTableWidget(0, 7);
    grdOrder->setObjectName(QStringLiteral("grdOrder"));
    grdOrder->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Doctor ID"), QStringLiteral("Doctor Name"), QStringLiteral("Amount"),
                                         QStringLiteral("Medicare"), QStringLiteral("Order"), QString()});
    const int widths[] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c)
        grdOrder->setColumnWidth(c, widths[c] / 15 + 4);
    grdOrder->verticalHeader()->setVisible(false);
    grdOrder->setEnabled(false);
    root->addWidget(grdOrder, 1);
    cmdUpdate = new QPushButton(QStringLiteral("UPDATE"));
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    root->addWidget(cmdUpdate, 0, Qt::AlignRight);
    connect(cmdUpdate, &QPushButton::clicked, this, [this] {
        try {
            if (cmdUpdate_Click())
                accept();
        } catch (const db::Error &e) {
            ui::Prompt::message(QStringLiteral("The doctors' order was not updated: ") + e.message(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Critical);
        }
    });
}

void frmDoctorType::load()
{
    db::Connection &c = connOf(conn_);
    const QString id = idNum_.trimmed();
    bool ok = false;
    id.toDouble(&ok);
    const bool inPatient = ok;
    const db::Recordset p = c.open(QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, m.LastName, m.FirstName, m.MiddleName FROM %1 p "
                                                  "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                       .arg(inPatient ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient")),
                                   {id});
    if (!p.isEmpty()) {
        txtPatientName->setText(QStringLiteral(" ") + p.text("LastName").trimmed() + QStringLiteral(", ") + p.text("FirstName").trimmed() +
                                QStringLiteral(" ") + p.text("MiddleName").trimmed());
        const QString adm = dateText(p.value("AdmDate"));
        const QString dcr = dateText(p.value("DcrDate"));
        if (inPatient) {
            if (!adm.isEmpty())
                txtAdmDate->setText(QStringLiteral(" ") + adm);
            if (!dcr.isEmpty() && db::toDateTime(p.value("DcrDate")) > db::toDateTime(p.value("AdmDate")))
                txtDcrDate->setText(QStringLiteral(" ") + dcr);
            txtIDNum->setText(QStringLiteral(" ") + p.text("IDNum"));
        } else {
            txtIDNum->setText(p.text("IDNum"));
            txtAdmDate->setText(adm);
            txtDcrDate->setText(adm);
        }
    }
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetDoctorType"), {idNum_});
    grdOrder->setRowCount(0);
    if (rs.isEmpty())
        return;
    grdOrder->setEnabled(true);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        grdOrder->insertRow(r);
        auto *num = new QTableWidgetItem(QStringLiteral(" ") + QString::number(r + 1));
        num->setFlags(num->flags() & ~Qt::ItemIsEditable);
        grdOrder->setItem(r, 0, num);
        for (int c2 = 0; c2 < 6 && c2 < rs.fieldCount(); ++c2) {
            auto *it = new QTableWidgetItem(db::valueText(rs.valueAt(r, c2)));
            if (c2 < 4)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdOrder->setItem(r, c2 + 1, it);
        }
    }
}

int frmDoctorType::exec()
{
    load();
    return QDialog::exec();
}

bool frmDoctorType::cmdUpdate_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Update Doctor Type")))
        return false;
    db::Connection &c = connOf(conn_);
    c.transaction([&] {
        for (int r = 0; r < grdOrder->rowCount(); ++r) {
            const QString order = cellText(grdOrder, r, 5).trimmed();
            const QString code = claims::doctors::typeCodeForOrder(order);
            // An order outside 1 to 12 names no slot: that doctor keeps his type.
            if (code.isEmpty())
                continue;
            c.call(QStringLiteral("Medicare..Medic_UpdateDoctorType"), {idNum_, cellText(grdOrder, r, 1).trimmed(), code, order});
        }
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
namespace claims::doctors::ServiceDoctors {

QString formatString(const QString &shareCaption)
{
    return QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>%1 |>Patient |<Services Performed |<Date Performed").arg(shareCaption);
}

void init(MemoryGrid &copy, const QString &shareCaption)
{
    copy.setRows(1);
    copy.setRows(kCopiedRows + 1);
    const QStringList captions = formatString(shareCaption).split(QLatin1Char('|'));
    for (int c = 0; c < captions.size() && c < copy.Cols(); ++c)
        copy.setTextMatrix(0, c, captions[c].mid(1));
}

void copyRows(const GridCells *source, MemoryGrid &copy)
{
    if (!source)
        return;
    for (int r = 1; r <= kCopiedRows && r < source->Rows() && r < copy.Rows(); ++r)
        for (int c = 1; c <= 7 && c < source->Cols() && c < copy.Cols(); ++c)
            copy.setTextMatrix(r, c, source->TextMatrix(r, c));
}

QStringList keepDoctorRows(MemoryGrid &copy)
{
    for (int r = copy.Rows() - 1; r >= 1; --r)
        if (copy.TextMatrix(r, 1).isEmpty())
            copy.RemoveRow(r);
    QStringList codes;
    for (int r = 1; r < copy.Rows(); ++r)
        codes << copy.TextMatrix(r, 1);
    return codes;
}

} // namespace claims::doctors::ServiceDoctors

// ---------------------------------------------------------------------------------------------
frmDoctorServices::frmDoctorServices(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorServices"));
    auto *root = new QVBoxLayout(this);
    auto *typeFrame = new QGroupBox(QStringLiteral("Patient Type"));
    cmbPatientType = new QComboBox;
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    cmbPatientType->addItems({QStringLiteral("HEMODIALYSIS"), QStringLiteral("CHEMOTHERAPY"), QStringLiteral("OTHERS")});
    (new QHBoxLayout(typeFrame))->addWidget(cmbPatientType);
    root->addWidget(typeFrame);
    lblHeading = new QLabel(QStringLiteral("LIST OF DAILY DISCHARGES"));
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    root->addWidget(lblHeading);
    SSTab = new QTabWidget;
    SSTab->setObjectName(QStringLiteral("SSTab"));
    for (int i = 0; i < 9; ++i) {
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        lblDrName[i] = new QLabel;
        lblDrName[i]->setObjectName(QStringLiteral("lblDrName_%1").arg(i));
        v->addWidget(lblDrName[i]);
        grdDoctor[i] = new QTableWidget(1, 2);
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        grdDoctor[i]->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Date of Discharges")});
        grdDoctor[i]->setColumnWidth(0, 20);
        grdDoctor[i]->setColumnWidth(1, 4000 / 15);
        grdDoctor[i]->verticalHeader()->setVisible(false);
        grdDoctor[i]->installEventFilter(this);
        v->addWidget(grdDoctor[i], 1);
        cmdDelete[i] = new QPushButton(QStringLiteral("&Delete"));
        cmdDelete[i]->setObjectName(QStringLiteral("cmdDelete_%1").arg(i));
        v->addWidget(cmdDelete[i], 0, Qt::AlignRight);
        connect(cmdDelete[i], &QPushButton::clicked, this, [this, i] { cmdDelete_Click(i); });
        // Enter on a row with a date opens the next row (up to the fortieth).
        connect(grdDoctor[i], &QTableWidget::cellChanged, this, [this, i](int row, int col) {
            QTableWidget *g = grdDoctor[i];
            if (col == 1 && row == g->rowCount() - 1 && !cellText(g, row, 1).trimmed().isEmpty() && g->rowCount() < 40)
                g->setRowCount(g->rowCount() + 1);
        });
        SSTab->addTab(page, QStringLiteral("Doctor %1").arg(i + 1));
    }
    root->addWidget(SSTab, 1);
    cmdSave = new QPushButton(QStringLiteral("&Save"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    root->addWidget(cmdSave, 0, Qt::AlignRight);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        try {
            if (cmdSave_Click())
                accept();
        } catch (const db::Error &e) {
            ui::Prompt::message(QStringLiteral("The service dates were not saved: ") + e.message(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Critical);
        }
    });
}

void frmDoctorServices::load()
{
    db::Connection &c = connOf(conn_);
    claims::doctors::ServiceDoctors::init(geDoctors1, QStringLiteral("Medicare"));
    claims::doctors::ServiceDoctors::copyRows(grid_, geDoctors1);
    codes_ = claims::doctors::ServiceDoctors::keepDoctorRows(geDoctors1);
    // Nine tabs: a tenth doctor has no tab of his own.
    while (codes_.size() > 9)
        codes_.removeLast();
    for (int i = 0; i < 9; ++i) {
        SSTab->setTabVisible(i, i < codes_.size() || (i == 0 && codes_.isEmpty()));
        lblDrName[i]->clear();
        grdDoctor[i]->blockSignals(true);
        grdDoctor[i]->clearContents();
        grdDoctor[i]->setRowCount(1);
        grdDoctor[i]->blockSignals(false);
    }
    lblHeading->setVisible(codes_.size() <= 5);
    for (int i = 0; i < codes_.size(); ++i) {
        const db::Recordset n = c.open(QStringLiteral("SELECT d.LastName, d.FirstName, d.MiddleName FROM Medicare..tbMedActualDoctor a "
                                                      "JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.DoctorID WHERE a.DoctorID = ? AND a.IDNum = ?"),
                                       {codes_[i], idNum_});
        if (!n.isEmpty())
            lblDrName[i]->setText(QStringLiteral("%1, %2 %3").arg(n.text("LastName").trimmed(), n.text("FirstName").trimmed(), n.text("MiddleName").trimmed())
                                      .trimmed());
    }
    const db::Recordset g = c.open(QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? LIMIT 1"),
                                   {idNum_});
    cmbPatientType->setCurrentIndex(g.isEmpty() ? 0 : std::clamp(g.toInt("GroupNum") - 1, 0, 2));
    for (int i = 0; i < codes_.size(); ++i) {
        const db::Recordset d = c.open(QStringLiteral("SELECT DateDischarges FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? ORDER BY OrderNum"),
                                       {idNum_, codes_[i]});
        QStringList list;
        for (const QVariantList &row : d.rows())
            list << db::valueText(row[0]);
        if (!list.isEmpty())
            setDates(i, list);
    }
}

int frmDoctorServices::exec()
{
    load();
    return QDialog::exec();
}

QStringList frmDoctorServices::dates(int tab) const
{
    QStringList out;
    for (int r = 0; r < grdDoctor[tab]->rowCount(); ++r)
        out << cellText(grdDoctor[tab], r, 1);
    return out;
}

void frmDoctorServices::setDates(int tab, const QStringList &list)
{
    QTableWidget *g = grdDoctor[tab];
    g->blockSignals(true);
    g->clearContents();
    g->setRowCount(std::max<int>(1, int(list.size())));
    for (int r = 0; r < list.size(); ++r)
        g->setItem(r, 1, new QTableWidgetItem(list[r]));
    g->blockSignals(false);
}

void frmDoctorServices::cmdDelete_Click(int tab)
{
    if (!claims::lookups::validateUser(QStringLiteral("Delete List of Daily Discharge")))
        return;
    if (tab < 0 || tab >= codes_.size())
        return;
    QTableWidget *g = grdDoctor[tab];
    const int row = std::max(0, g->currentRow());
    connOf(conn_).execute(QStringLiteral("DELETE FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
                          {idNum_, codes_[tab], row + 1});
    g->blockSignals(true);
    if (g->rowCount() > 1)
        g->removeRow(row);
    else
        g->setItem(0, 1, new QTableWidgetItem(QString()));
    g->blockSignals(false);
}

bool frmDoctorServices::cmdSave_Click()
{
    if (!claims::lookups::validateUser(QStringLiteral("Save List of Daily Discharge")))
        return false;
    db::Connection &c = connOf(conn_);
    const int patientType = cmbPatientType->currentIndex() + 1;
    c.transaction([&] {
        for (int t = 0; t < codes_.size(); ++t) {
            const QStringList list = dates(t);
            for (int i = 0; i < list.size(); ++i)
                if (!list[i].isEmpty())
                    c.call(QStringLiteral("Medicare..Medic_SaveOPServices"), {idNum_, list[i], i + 1, codes_[t], patientType});
        }
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
frmDoctorInclusiveDates::frmDoctorInclusiveDates(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorInclusiveDates"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *root = new QVBoxLayout(this);
    SSTab = new QTabWidget;
    SSTab->setObjectName(QStringLiteral("SSTab"));
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget;
        grdDoctor[i] = new QTableWidget(1, 2);
        grdDoctor[i]->setObjectName(QStringLiteral("grdDoctor_%1").arg(i));
        grdDoctor[i]->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Date of Discharges")});
        grdDoctor[i]->verticalHeader()->setVisible(false);
        (new QVBoxLayout(page))->addWidget(grdDoctor[i]);
        SSTab->addTab(page, QStringLiteral("Doctor %1").arg(i + 1));
    }
    root->addWidget(SSTab, 1);
}

void frmDoctorInclusiveDates::load()
{
    // The dates are read as the earlier dialog read them; nothing on the form shows them.
    connOf(conn_).open(QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {idNum_});
}

int frmDoctorInclusiveDates::exec()
{
    load();
    return QDialog::exec();
}

void frmDoctorInclusiveDates::geDoctor_Init() { claims::doctors::ServiceDoctors::init(geDoctors1, QStringLiteral("PhilHealth")); }

void frmDoctorInclusiveDates::SetGrid() { claims::doctors::ServiceDoctors::copyRows(grid_, geDoctors1); }

// ---------------------------------------------------------------------------------------------
frmDoctorsFee::frmDoctorsFee(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmDoctorsFee"));
    setWindowTitle(QStringLiteral("Doctor's Fee"));
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("&1.Doctor's Note  (from Nurse )"));
    txtWrittenProc = new QPlainTextEdit;
    txtWrittenProc->setObjectName(QStringLiteral("txtWrittenProc"));
    txtWrittenProc->setReadOnly(true);
    txtWrittenProc->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(frame))->addWidget(txtWrittenProc);
    root->addWidget(frame);
}

void frmDoctorsFee::load()
{
    txtWrittenProc->clear();
    const db::Recordset rs = connOf(conn_).call(QStringLiteral("Medic_GetDoctorsFee"), {idNum_});
    if (!rs.isEmpty())
        txtWrittenProc->setPlainText(rs.text("MedicalFees"));
}

int frmDoctorsFee::exec()
{
    load();
    return QDialog::exec();
}
