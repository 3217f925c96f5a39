#pragma once
// Fixture of the judgement record tests: finding lines, harmful-agent rows, their
// backup, coded findings and the visit, package and code tables the lists join, with
// rows built for a visit day and read back as "a/b/c" texts.
#include <QStringList>
#include <algorithm>
#include <ostream>
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline const QString kJudgeDay = QStringLiteral("20250310");

// A visit and the examination date of its lines; by default examinee "P0001",
// reserved and examined on kJudgeDay, division "1", form "1", kind "01", round "1".
struct JudgeDay {
    QString PATNUM = QStringLiteral("P0001");
    QString EXMDAT = kJudgeDay;
    QString EXMSBK = QStringLiteral("1");
    QString EXMTYP = QStringLiteral("1");
    QString EXMKND = QStringLiteral("01");
    QString EXMSEQ = QStringLiteral("1");
    QString ORDDAT = kJudgeDay;

    operator VisitDay() const { return {PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT}; }
};

// The seven values of a day as arguments.
#define QVS_DAY(v) v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, v.ORDDAT

class AgentRowTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMJUDGMT", "IMJUDGNT", "IHJUDGMT", "IHJUDGNT", "IMEXRAYT",
                "IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGNT", "IMOCODMT"};
    }

    template <class Row>
    static Row dayRow(const JudgeDay& v)
    {
        Row r;
        setColumns(r, {{"PATNUM", v.PATNUM},
                       {"EXMDAT", v.EXMDAT},
                       {"EXMSBK", v.EXMSBK},
                       {"EXMTYP", v.EXMTYP},
                       {"EXMKND", v.EXMKND},
                       {"EXMSEQ", v.EXMSEQ},
                       {"ORDDAT", v.ORDDAT}});
        return r;
    }
    // A finding line of class "B", package type "01", year 2025, then the given values.
    static IMJUDGMTRow lineRow(const JudgeDay& v, const QString& jugcod, ColumnTexts given = {})
    {
        IMJUDGMTRow r = dayRow<IMJUDGMTRow>(v);
        r.JUGCOD = jugcod;
        r.JUGNME = "name " + jugcod;
        r.JUGTXT = "text " + jugcod;
        r.JUGTYP = "B";
        r.PKGCOD = "P01";
        r.PKGTYP = "01";
        r.EXAMYY = "2025";
        r.JUGCNT = "1";
        return setColumns(r, given);
    }
    static IMJUDGNTRow agentRow(const JudgeDay& v, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                                const QString& noxnme = {})
    {
        IMJUDGNTRow r = dayRow<IMJUDGNTRow>(v);
        r.JUGCOD = jugcod;
        r.NOXTYP = noxtyp;
        r.NOXCOD = noxcod;
        r.NOXNME = noxnme.isEmpty() ? "name " + noxcod : noxnme;
        r.EXAMYY = "2025";
        return r;
    }
    // Rows written with plain SQL, every column.
    template <class Row>
    static void putRow(const Row& r, const QString& database = "QVSOCSD")
    {
        QStringList names, marks;
        db::Params params;
        for (const db::RowMember<Row>& m : Row::members()) {
            names << QLatin1String(m.name);
            marks << QStringLiteral(":") + QLatin1String(m.name);
            params.push_back({QLatin1String(m.name), db::Value::fromText(r.*(m.member))});
        }
        exec(database,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(QLatin1String(Row::tableName), names.join(", "), marks.join(", ")),
             params);
    }
    static void line(const JudgeDay& v, const QString& jugcod, ColumnTexts given = {},
                     const QString& database = "QVSOCSD")
    {
        putRow(lineRow(v, jugcod, given), database);
    }
    static void agent(const JudgeDay& v, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                      const QString& noxnme = {}, const QString& database = "QVSOCSD")
    {
        putRow(agentRow(v, jugcod, noxtyp, noxcod, noxnme), database);
    }
    // The visit row of the day with its status.
    static void visit(const JudgeDay& v, const QString& status)
    {
        put("IMRESVMT", {{"PATNUM", v.PATNUM},
                         {"EXMDAT", v.EXMDAT},
                         {"EXMSBK", v.EXMSBK},
                         {"EXMTYP", v.EXMTYP},
                         {"EXMKND", v.EXMKND},
                         {"EXMSEQ", v.EXMSEQ},
                         {"ORDDAT", v.ORDDAT},
                         {"STATUS", status}});
    }
    static void code(const QString& group, const QString& code, const QString& name, ColumnTexts given = {})
    {
        IMOCODMTRow r{.GRPCOD = group, .DTLCOD = code, .DTLNME = name, .USETYP = "Y"};
        putRow(setColumns(r, given));
    }
    // The given columns of every row of a table, "a/b/c" per row, sorted.
    static QStringList rows(const QString& table, const QString& columns, const QString& database = "QVSOCSD")
    {
        const db::ResultSet r = select(database, QStringLiteral("SELECT %1 FROM %2").arg(columns, table));
        QStringList out;
        for (int row = 0; row < r.rows; ++row) {
            QStringList cells;
            for (int c = 0; c < r.columns(); ++c)
                cells << r.at(c, row);
            out << cells.join('/');
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Elements i of the given fields, "a/b" per element, in list order.
    static QStringList elements(std::initializer_list<const db::Field*> fields)
    {
        QStringList out;
        const int n = (*fields.begin())->count();
        for (int i = 0; i < n; ++i) {
            QStringList cells;
            for (const db::Field* f : fields)
                cells << (*f)[i];
            out << cells.join('/');
        }
        return out;
    }
};
