#pragma once
// Fixture of the cancer claim sums: visits of one claim unit with their claim
// lines, item rows and added items, written from named values.
#include <QStringList>
#include <initializer_list>
#include <vector>
#include "ClaimFixture.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace claimtest {

inline const QString kSumClaim = QStringLiteral("202503100003");
inline const QString kSumUnit = QStringLiteral("25031001");
// Visits examined before this day take the tier items' fixed prices.
inline const QString kTierBefore = QStringLiteral("20100630");
inline const QString kTierDay = QStringLiteral("20100701");

}  // namespace claimtest

class CancerClaimTest : public ClaimTest {
protected:
    // A claim line of group "3" of the visit of p examined on exmdat.
    static void cancerLine(const QString& p, const QString& round = "1", const QString& exmdat = claimtest::kDay,
                           const QString& urqnum = claimtest::kSumUnit, const QString& reqnum = claimtest::kSumClaim)
    {
        store(claimtest::rowOf<IMREQUDTRow>({{"REQKND", "3"},
                                             {"REQNUM", reqnum},
                                             {"URQNUM", urqnum},
                                             {"PATNUM", p},
                                             {"EXMSEQ", round},
                                             {"REQAMT", "0"},
                                             {"EXMDAT", exmdat},
                                             {"EXMSBK", "1"},
                                             {"EXMTYP", "1"},
                                             {"EXMKND", "01"}}));
    }
    // A visit of p stamped with the claim, of round `round` examined on `day`, and
    // its claim line in `urqnum`; then the given values.
    static void cancerVisit(const QString& p, ColumnTexts given, const QString& day = claimtest::kDay,
                            const QString& round = "1", const QString& urqnum = claimtest::kSumUnit)
    {
        IMRESVMTRow r = claimtest::rowOf<IMRESVMTRow>({{"PATNUM", p},
                                                       {"EXMDAT", day},
                                                       {"EXMSBK", "1"},
                                                       {"EXMTYP", "1"},
                                                       {"EXMKND", "01"},
                                                       {"EXMSEQ", round},
                                                       {"ORDDAT", day},
                                                       {"STATUS", "D"},
                                                       {"URQNUM", claimtest::kSumClaim},
                                                       {"EXAMYY", "2025"}});
        store(setColumns(r, given));
        cancerLine(p, round, day, urqnum);
    }
    // Item rows in use of the visit of p of round `round` examined on `day`.
    void items(const QString& p, std::initializer_list<const char*> codes, const QString& day = claimtest::kDay,
               const QString& round = "1")
    {
        for (const char* c : codes)
            item(p, c, "04", {{"EXMDAT", day}, {"ORDDAT", day}, {"EXMSEQ", round}});
    }
    // An added item of the first-round visit of p examined on `day`.
    static void addedItem(const QString& p, const QString& exmcod, const QString& addtyp,
                          const QString& day = claimtest::kDay)
    {
        store(claimtest::rowOf<IMEXAMATRow>({{"PATNUM", p},
                                             {"EXMDAT", day},
                                             {"EXMSBK", "1"},
                                             {"EXMTYP", "1"},
                                             {"EXMKND", "01"},
                                             {"EXMSEQ", "1"},
                                             {"EXMCOD", exmcod},
                                             {"ORDDAT", day},
                                             {"ADDTYP", addtyp},
                                             {"USETYP", "Y"}}));
    }
    // "n:count/amount" of each pair.
    static QString pairs(const db::Record& r, const std::vector<int>& numbers)
    {
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("%1:%2/%3")
                       .arg(n)
                       .arg(r.field(QStringLiteral("CNT%1").arg(n))->text(),
                            r.field(QStringLiteral("AMT%1").arg(n))->text());
        return out.join(' ');
    }
};
