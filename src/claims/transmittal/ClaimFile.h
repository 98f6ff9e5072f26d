#pragma once
// The electronic claim file: one transmittal's claims written as TransmitalXML.xml in the
// eClaims layout, from the claim feeder (one row per claim) and the section feeder (the
// repeating rows of a claim, sections 1 to 7). Window-free: the menu command asks for the
// transmittal number and shows the outcome.
#include "platform/db/Recordset.h"

#include <QString>
#include <functional>

class QXmlStreamWriter;

namespace db {
class Connection;
}

namespace claims::transmittal {

// Where the rows come from. feeders() calls the two server feeders on a connection; tests give
// their own rows.
struct ClaimFileSource {
    std::function<db::Recordset(const QString &transmittalNum)> claims;
    std::function<db::Recordset(const QString &pxId, int section)> section;
    // Whether the hospital's ICD-10 list holds a code (none: every code is sent as stored).
    std::function<bool(const QString &code)> icdListed;
    static ClaimFileSource feeders(db::Connection &connection);
};

// The outcome of one run: the claims written and the file, or what failed and where. On a
// failure the file of an earlier run is left as it was; a transmittal that holds no claim writes
// no file (noClaim, said in `error`).
struct ClaimFileOutcome {
    bool ok = false;
    bool noClaim = false;
    int claims = 0;
    QString path;
    QString error;
    // What the clerk is told beside a file written: the diagnosis codes it sends as the claims keep
    // them though the hospital's ICD-10 list does not hold them, claim by claim.
    QString notice;
};

// Whether the text is a transmittal number: one a claim was filed under, or one of the forms the
// transmittal counter gives ("45", "2024-17"). Anything else ("-500") is refused before a run.
bool isTransmittalNumber(db::Connection &c, const QString &text);

// "TransmitalXML.xml", the name the eClaims upload expects.
QString claimFileName();

// The name suffix of a name: trimmed, then " JR", " SR", " III", " II" sought in that order,
// case-sensitively, anywhere in the name ("ANA JRS" gives "JR"); "" when none is found.
QString GetSuffix(const QString &name);

// A value as an XML document can hold it: the control characters XML forbids (all below a blank
// but tab, carriage return and line feed), lone surrogates and U+FFFE/U+FFFF removed.
QString xmlSafe(const QString &value);

class ClaimFileWriter {
public:
    explicit ClaimFileWriter(ClaimFileSource source) : source_(std::move(source)) {}

    // Writes the claims of one transmittal into claimFileName() in `folder` (created when
    // missing), replacing an earlier file only once the new one is complete; a transmittal that
    // holds no claim writes nothing. The file is UTF-8 with its declaration, readable and writable
    // by its owner only (it holds the eClaims account's password). A claim that lists a doctor
    // without a PhilHealth accreditation number stops the run: PhilHealth takes no professional
    // without one, so the outcome names each such doctor and claim, and nothing is written. A
    // diagnosis code the hospital's ICD-10 list does not hold (one an earlier version stored, which
    // no save takes any more) is sent as the claim keeps it, and the outcome's notice names it.
    ClaimFileOutcome InitializeXML(const QString &transmittalNum, const QString &folder);

private:
    db::Recordset ItemLoad(const QString &transmittalNum); // the claim feeder's rows
    void writeClaim(QXmlStreamWriter &w, const db::Recordset &claim);
    ClaimFileSource source_;
    QStringList unaccredited_; // the doctors without an accreditation number, claim by claim
    QStringList unlisted_;     // the diagnosis codes the ICD-10 list does not hold, claim by claim
};

} // namespace claims::transmittal
