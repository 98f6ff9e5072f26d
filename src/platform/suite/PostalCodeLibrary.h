#pragma once
#include "platform/suite/LibraryBase.h"

class QWidget;

namespace suite {

// Zip codes and their places (Medicare..tbMedZipCode).
class PostalCodeLibrary : public LibraryBase {
public:
    // True when the zip code (trimmed) is known; Place then gives its place.
    bool FindZipCode(const QString &zipCode);
    QString ZipCode() const { return zip_; }
    QString Place() const { return place_; }

protected:
    QStringList requiredTables() const override;

private:
    QString zip_, place_;
};

// The zip code picker.
class PostalCodeListLibrary : public LibraryBase {
public:
    // Shows the picker searched with the text (zip code or place); the chosen zip code, empty when closed.
    QString PickZipCode(const QString &searchText, QWidget *parent = nullptr);

protected:
    QStringList requiredTables() const override;
};

} // namespace suite
