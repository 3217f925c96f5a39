#pragma once
// Fixture of the finding-line tests: the finding lines with the tables their lists
// join (harmful-agent rows, finding patterns, codes, packages, visits and the
// life-transition judgement), lines of one sample visit by finding code, and
// plain-SQL reads of what the writers left.
#include <QStringList>
#include "platform/db/Declare.h"
#include "records/clinical/RIMJUDGMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

namespace jf {

// The day the sample visit is reserved and examined on.
inline const QString kDay = QStringLiteral("20250310");

}  // namespace jf

// The sample visit key and its examination date.
#define QVS_JUDG_VISIT "P0001", jf::kDay, "1", "1", "01", "1"
#define QVS_JUDG_DAY QVS_JUDG_VISIT, jf::kDay

class JudgementTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMJUDGMT", "IMJUDGNT", "IMJUDGPT", "IMOCODMT", "IMPAKGMT", "IMRESVMT", "IMJUDG7T", "IMCLINMT"};
    }

    // A line of the sample visit on its examination date: class "A" of package
    // type "01", a name and text after the code, then the given values.
    static IMJUDGMTRow line(const QString& jugcod, ColumnTexts given = {})
    {
        IMJUDGMTRow r;
        r.PATNUM = "P0001";
        r.EXMDAT = jf::kDay;
        r.EXMSBK = "1";
        r.EXMTYP = "1";
        r.EXMKND = "01";
        r.EXMSEQ = "1";
        r.ORDDAT = jf::kDay;
        r.JUGCOD = jugcod;
        r.JUGNME = "소견 " + jugcod;
        r.JUGTXT = "내용 " + jugcod;
        r.JUGTYP = "A";
        r.PKGCOD = "P01";
        r.PKGTYP = "01";
        r.EXAMYY = "2025";
        r.JUGCNT = "1";
        return setColumns(r, given);
    }
    // The line written with plain SQL, REMAK2 included.
    static void putLine(const IMJUDGMTRow& r, const QString& database = "QVSOCSD")
    {
        QStringList names, marks;
        db::Params params;
        for (const db::RowMember<IMJUDGMTRow>& m : IMJUDGMTRow::members()) {
            names << QLatin1String(m.name);
            marks << ":" + QLatin1String(m.name);
            params.push_back({QLatin1String(m.name), db::Value::fromText(r.*(m.member))});
        }
        exec(database, QStringLiteral("INSERT INTO IMJUDGMT (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
             params);
    }
    static void putLines(const std::vector<IMJUDGMTRow>& rows)
    {
        for (const IMJUDGMTRow& r : rows)
            putLine(r);
    }
    // A finding pattern of the code.
    static void pattern(const QString& jugcod, const QString& rsltyp = "R", const QString& relcod = {},
                        const QString& database = "QVSOCSD")
    {
        put("IMJUDGPT", {{"JUGCOD", jugcod}, {"JUGNME", "패턴 " + jugcod}, {"RSLTYP", rsltyp}, {"RELCOD", relcod}},
            database);
    }
    // A harmful-agent row of a line of the sample visit.
    static void agent(const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                      const QString& examyy = "2025", ColumnTexts key = {})
    {
        IMJUDGMTRow k = line(jugcod, key);
        put("IMJUDGNT", {{"PATNUM", k.PATNUM},
                         {"EXMDAT", k.EXMDAT},
                         {"EXMSBK", k.EXMSBK},
                         {"EXMTYP", k.EXMTYP},
                         {"EXMKND", k.EXMKND},
                         {"EXMSEQ", k.EXMSEQ},
                         {"ORDDAT", k.ORDDAT},
                         {"JUGCOD", jugcod},
                         {"NOXTYP", noxtyp},
                         {"NOXCOD", noxcod},
                         {"NOXNME", "유해 " + noxcod},
                         {"EXAMYY", examyy}});
    }
    // A visit of the examinee; the other key parts those of the sample visit.
    static void visit(const QString& patnum, const QString& exmseq, const QString& orddat, const QString& status,
                      const QString& custcd = "H0001", const QString& jugdat = {}, const QString& exmknd = "01")
    {
        put("IMRESVMT", {{"PATNUM", patnum},
                         {"EXMDAT", jf::kDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", exmknd},
                         {"EXMSEQ", exmseq},
                         {"ORDDAT", orddat},
                         {"STATUS", status},
                         {"CUSTCD", custcd},
                         {"JUGDAT", jugdat}});
    }
    // The values of the columns of the line of the sample visit and date with that
    // code ("<no row>" when there is none).
    static QStringList lineColumns(const QString& jugcod, const QStringList& cols, const QString& database = "QVSOCSD")
    {
        const db::ResultSet r =
            select(database,
                   QStringLiteral("SELECT %1 FROM IMJUDGMT WHERE PATNUM = 'P0001' AND EXMDAT = :D AND EXMSEQ = '1' "
                                  "AND ORDDAT = :D AND JUGCOD = :J")
                       .arg(cols.join(", ")),
                   {{"J", db::Value::fromText(jugcod)}, {"D", db::Value::fromText(jf::kDay)}});
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
    // The codes of the lines, in the order of the select.
    static QStringList codes(const QString& where = "1 = 1", const QString& database = "QVSOCSD")
    {
        return column(database, "SELECT JUGCOD FROM IMJUDGMT WHERE " + where + " ORDER BY JUGCOD");
    }
};
