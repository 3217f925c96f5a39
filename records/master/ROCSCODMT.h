#pragma once
#include "platform/db/Declare.h"
#include <map>
#include <optional>
#include <vector>

// Value-range codes OCSCODMT: per group, rows with a numeric range (DTLCD2 lower,
// DTLCD3 upper bound, as text) and up to five values. Rows are installation data.
// clang-format off
#define OCSCODMT_COLUMNS(X)                                                                                 \
    X(GRPCOD, T3) X(DTLCOD, T10) X(DTLTYP, T10) X(DTLCD2, T20) X(DTLCD3, T20) X(VALUE1, T50) X(VALUE2, T50) \
    X(VALUE3, T50) X(VALUE4, T50) X(VALUE5, T50) X(DTLNME, T200) X(DTLNM2, T200) X(REMARK, L) X(REMAK2, L)
// clang-format on
QVS_DECLARE_TABLE(OCSCODMT, OCSCODMT_COLUMNS);

class ROCSCODMT : public OCSCODMTRecord {
public:
    // Every column but the remarks.
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD);
    // The rows whose range contains the value, both ends included; a row whose
    // bound is not a number contains nothing. Without a value, the whole group.
    // The lists return every column up to DTLNME.
    int ListByValueRange(const QString& GRPCOD, const QString& DTLTYP, const QString& value, const QString& sort);
    // The rows whose bound equals the value as text: DTLCD2 for selector "CD2", else DTLCD3.
    int ListByBoundValue(const QString& GRPCOD, const QString& DTLTYP, const QString& value, const QString& selector);
};

// Groups of the chart read once and looked up in memory: each look-up gives the
// row the statement named first returns. The groups named are read in one
// statement at the first look-up; another group in one of its own when first asked
// for. For the look-ups of a run (the judgement of many visits) that send the same
// few statements for every visit.
class OCSCODMTChart {
public:
    struct Line {
        QString DTLCOD, DTLTYP, DTLCD2, DTLCD3, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5, DTLNME;
    };
    explicit OCSCODMTChart(QStringList groups) : pending_(std::move(groups)) {}
    // The first row of ROCSCODMT::ListByValueRange(GRPCOD, DTLTYP, value, {}); null
    // when it lists none. A value that is no number is refused as the list refuses it
    // (db::ConversionError).
    const Line* FirstInRange(const QString& GRPCOD, const QString& DTLTYP, const QString& value);
    // The first row of ROCSCODMT::ListByBoundValue(GRPCOD, DTLTYP, value, selector).
    const Line* FirstWithBound(const QString& GRPCOD, const QString& DTLTYP, const QString& value,
                               const QString& selector);
    // The row of ROCSCODMT::SelectByKey(GRPCOD, DTLCOD) (its columns up to DTLNME).
    const Line* ByKey(const QString& GRPCOD, const QString& DTLCOD);

private:
    struct Group {
        std::vector<Line> lines;                   // by DTLCD2, DTLCOD
        std::vector<size_t> byCode;                // the lines by DTLCOD
        std::vector<std::optional<double>> low, high;
    };
    Group& group(const QString& GRPCOD);
    void read(const QStringList& groups);

    QStringList pending_;
    std::map<QString, Group> groups_;
    std::map<QString, std::optional<Line>> keyed_;  // codes the group read leaves out
};

// The remark of the row chosen by the selector: "TXT1" REMARK, "TXT2" REMAK2; ""
// when there is no row, and for any other selector without reading. Place "DO"
// and "DN".
QString ReadTextOCSCODMT(const QString& GRPCOD, const QString& DTLCOD, const QString& selector,
                         const QString& place = {});
