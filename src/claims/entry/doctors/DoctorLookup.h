#pragma once
#include "platform/db/Connection.h"

#include <QString>
#include <functional>

namespace claims::doctors {

// The doctor master look-up and the doctor picker as the doctors grids and claim form 1 use them:
// FindDoctor makes a doctor current, DoctorCode and DoctorName describe him until the next call;
// PickDoctor shows the picker and returns the chosen code, or empty text.
class DoctorLookup {
public:
    virtual ~DoctorLookup() = default;
    virtual bool FindDoctor(const QString &code) = 0;
    virtual QString DoctorCode() const = 0;
    virtual QString DoctorName() const = 0;
    virtual QString PickDoctor(const QString &searchText) = 0;
};

// Over the doctor master table of the connection; the picker is a function the program or a
// test installs (none: nothing is chosen).
class MasterDoctorLookup : public DoctorLookup {
public:
    explicit MasterDoctorLookup(db::Connection *connection = nullptr) : conn_(connection) {}
    bool FindDoctor(const QString &code) override;
    QString DoctorCode() const override { return code_; }
    QString DoctorName() const override { return name_; }
    QString PickDoctor(const QString &searchText) override;
    std::function<QString(const QString &)> picker;

private:
    db::Connection *conn_;
    QString code_;
    QString name_;
};

// Over the suite's doctor libraries (DoctorLib and DoctorListLib).
class SuiteDoctorLookup : public DoctorLookup {
public:
    bool FindDoctor(const QString &code) override;
    QString DoctorCode() const override;
    QString DoctorName() const override;
    QString PickDoctor(const QString &searchText) override;
};

// The program's doctor look-up (the suite's unless another is installed).
DoctorLookup &doctorLookup();
void setDoctorLookup(DoctorLookup *lookup);

} // namespace claims::doctors
