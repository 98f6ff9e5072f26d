#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

namespace db {
class Connection;
class Recordset;
}

namespace claims::entry {

// The maternity care package record of one claim as the maternity screen shows it, without a
// window: the screen copies it to and from its controls; this class maps it to the 31 texts the
// record is stored as and back (dates "MM/dd/yyyy", date-times "MM/dd/yyyy hh:mm:ss", flags "1"/"0",
// tick strings of digits 0 clear, 1 ticked, 2 greyed, and ";" lists, whose items cannot hold a ";").
// A date nobody entered is no date (invalid): it is stored as an empty text, and a date-time
// without its date as well. A time nobody entered is no time (invalid): the date-time is stored
// as its date alone ("05/03/2011"), and reads back without a time.
struct MaternityRecord {
    // The text of an empty visit-date box ("##/##/##" with blanks as prompt).
    static QString emptyVisitDate() { return QStringLiteral("  /  /  "); }
    static constexpr int kVisits = 11;
    // The follow-up consultation of visit box k (0 to 10): "2nd" to "12th".
    static QString consultation(int k);

    QDate prenatalDate;
    bool vitalSigns = false;
    bool ascertain = false;
    QDate lmpDate;
    QString menarcheAge;
    std::array<QString, 6> obstetricHist;
    std::array<int, 9> obstetricRisk{};   // check states 0, 1, 2
    std::array<int, 11> medSurgRisk{};
    QString admDiagnosis;
    int benefitsAvailment = -1;           // optYesNo: 0 "Yes" (stored "1"), 1 "No" ("0"), -1 neither (""; also a null)
    QDate expectedDeliveryDate;
    std::array<QString, kVisits> visitDate; // box texts; an empty box holds emptyVisitDate()
    std::array<QString, kVisits> aog, weight, cardiacRate, respiratoryRate, bloodPressure, temperature;
    QDate deliveryDate;
    QTime deliveryTime;
    QString obstetricIndex, aogByLmp, deliveryManner, presentation, fetalOutcome, sex, birthWeight, apgarScore;
    QDate postpartumDate;
    QDate dcrDate;
    QTime dcrTime;
    std::array<int, 7> postpartumCare{};
    std::array<QString, 7> postpartumRemarks;

    MaternityRecord() { visitDate.fill(emptyVisitDate()); }

    // The 31 values of Medic_SaveMaternity after the claim, in its order.
    QStringList values() const;

    // Fills the record from Medic_GetMaternityInfo's row, column by column. False with `error`
    // when a column cannot be read (a null, a short list or tick string, a visit date that does
    // not fit the box's mask, a date that is none): the fields read so far keep their values.
    bool read(const db::Recordset &row, QString *error);

    // Whether a text may stand as an item of a ";" list (it holds no ";").
    static bool fitsList(const QString &text) { return !text.contains(QLatin1Char(';')); }
    // The first list box whose text holds a ";" (its name and index), empty when none.
    QString firstItemWithSeparator() const;
    // Throws ui::InputRefused, naming the date box ("dtpDeliveryDate"), for a delivery or discharge
    // time typed without its date, which would not be stored.
    void checkTimesHaveDates() const;
    // Throws ui::InputRefused, naming the box ("txtVisitDate_k"), for the first visit date typed in
    // part or naming no calendar day ("13/45/10").
    void checkVisitDates() const;
    // Throws ui::InputRefused, naming the box ("txtMenarcheAge"), for an age of menarche that is
    // no age (ui::readAge: "-7", "1e3"); a blank one is no answer and is stored blank.
    void checkMenarcheAge() const;
};

} // namespace claims::entry
