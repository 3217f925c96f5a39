#pragma once
// Fixture of the automatic judgement tests: visits, their item rows, packages,
// rules with their finding patterns and management codes, written with plain SQL,
// and the judgement's rows read back as comparable texts.
#include <QStringList>
#include "support/DbFixture.h"

struct JudgedVisit {
    QString PATNUM, EXMKND = "01", EXMSEQ = "1", ORDDAT = "20250310";
    QString EXMDAT() const { return ORDDAT; }
};

class JudgementTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMJUDGAT", "IMJUDGPT", "IMJUDGQT", "IMOCODMT",
                "IMJUDGMT", "IMJUDGNT", "IMRESVPT", "IMPAKGDT", "IMPAKGMT", "IMPAKGNT", "IMEXAMDT", "IMEXAMAT",
                "QVSITEMT", "IMEXRAYT", "IMPOL00T", "IMOCODST", "IHJUDGMT", "IHJUDGNT"};
    }
    void SetUp() override;

    // The visit row (received, sent to judgement, year 2025) and its examinee (a man
    // of 40 in 2025 unless a resident number is given).
    void visit(const JudgedVisit& v, const QString& resno = {}, const QString& custcd = "C1",
               const QString& pkgcod = "P01", ColumnValues more = {});
    static void workplace(const QString& custcd, const QString& jugtyp);
    // A package line of the visit with the package's numeric, word or text items
    // ("CODE:D") for the visit's round.
    void package(const JudgedVisit& v, const QString& pkgcod, const QString& pkgtyp, const QStringList& items,
                 const QString& noxcod = {});
    // An item row in use with its result; kind type "01" unless given.
    void item(const JudgedVisit& v, const QString& exmcod, const QString& rsltyp, const QString& result,
              ColumnValues more = {});
    // A rule of year 2025 with its finding pattern (once per code).
    void rule(const QString& exmcod, const QString& kind, const QString& seq, const QString& jugtyp,
              const QString& jugcod, const QString& low, const QString& high, const QString& custcd = "H0000",
              const QString& tagcod = {});
    void pattern(const QString& jugcod, const QString& jugtyp = "B", const QString& tagcod = {},
                 const QString& mancod = {});
    // A management code of a finding with its name in code group "MAN".
    static void management(const QString& jugcod, const QString& mancod);
    // The hazard code's target organ (group "NTG").
    static void hazardTag(const QString& noxcod, const QString& tagcod);
    static void code(const QString& group, const QString& code, const QString& name);

    // "JUGCOD JUGTYP PKGTYP JUGCNT" of the visit's lines, sorted.
    static QStringList lines(const JudgedVisit& v);
    // "JUGCOD/NOXTYP/NOXCOD/NOXNME" of its agent rows, sorted.
    static QStringList agents(const JudgedVisit& v);
    // "EXMCOD=JUGTYP/JUGTP2" of its item rows, sorted.
    static QStringList flags(const JudgedVisit& v);
    static QString result(const JudgedVisit& v, const QString& exmcod);

    QStringList patterns_;
    int rule_ = 1;
    int order_ = 1;
};
