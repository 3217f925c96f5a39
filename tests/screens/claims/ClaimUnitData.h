/*
 * Sets up a claim that agrees across four tables: the head, its two units, their examinee lines
 * and the stamped visits, tied together by one claim number. SetUp first points the data folder at
 * a temporary directory and then inserts the rows through the static helpers, which derived tests
 * also call to add claims of their own. A test that changes one table leaves the others as they
 * were, so it has to adjust them itself where they should still agree.
 */
#pragma once
// A general claim of the claim screens' fixture with two units: P1 in unit
// 25033101 and P2 in 25033102, their visits stamped, every record of its
// layout's length; the institution's code row. Records are built by record().
#include "ClaimFixture.h"
#include "platform/core/Config.h"
#include "platform/text/Cp949.h"

#include <QTemporaryDir>

inline const QString kUnitClaim = "202503100001";

class ClaimUnitData : public ClaimScreenData {
protected:
    void SetUp() override
    {
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        ASSERT_TRUE(data_.isValid());
        qvs::Config::setValue("DataFolder", data_.path());
        // DTLTYP is the number that the names of the written claim files begin with.
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"DTLTYP", "12345678"},
                         {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        // The head repeats the sums of the units below: 20000 + 15000 = 35000, and 1 + 1 = 2
        // examinees.
        put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", kUnitClaim}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                         {"CSTAMT", "35000"}, {"REQAMT", "35000"}, {"REQCNT", "2"}, {"EXMKND", "01"},
                         {"TAXTYP", "N"}, {"TOOTYP", "N"}, {"TRQAMT", "0"}, {"DOCTOR", "D1"}});
        // In IMRESVMT, URQNUM holds the claim number; in IMREQUET and IMREQUDT the column of that
        // name holds the unit number.
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = '" + kUnitClaim +
                            "', URQDAT = '20250331', URQAMT = INSAMT WHERE PATNUM IN ('P1', 'P2')");
        unit("1", "25033101", "20000", "1", record('1', 900));
        unit("1", "25033102", "15000", "1", record('1', 900));
        line("1", "25033101", "P1", "20000", record('2', 900), record('4', 900));
        line("1", "25033102", "P2", "15000", record('2', 900), record('4', 900));
    }
    void TearDown() override
    {
        // The directory itself goes later, when the fixture object is destroyed, so the setting
        // never outlives it.
        qvs::Config::setValue("DataFolder", QString());
        ClaimScreenData::TearDown();
    }
    // A record of the type and byte length: the type, "김", fill, "E".
    static QString record(char type, int bytes)
    {
        // "김" is one character but two bytes in CP949, hence bytes - 4: for 900 it is 1 + 2 + 896
        // + 1. The QString is 899 characters long. bytes must be at least 4.
        return QString(QChar::fromLatin1(type)) + QStringLiteral("김") + QString(bytes - 4, u'x') + u'E';
    }
    static void unit(const QString& group, const QString& urqnum, const QString& amount, const QString& count,
                     const QString& remark, const QString& reqnum = kUnitClaim)
    {
        put("IMREQUET", {{"REQKND", group}, {"REQNUM", reqnum}, {"URQNUM", urqnum}, {"REQAMT", amount},
                         {"REQCNT", count}, {"REDAMT", "0"}, {"RECAMT", "0"}, {"REMARK", remark}, {"USETYP", "Y"}});
    }
    static void line(const QString& group, const QString& urqnum, const QString& patnum, const QString& amount,
                     const QString& result, const QString& answers, const QString& reqnum = kUnitClaim)
    {
        // The round is fixed at EXMSEQ "1"; a second round's line has to be put by hand.
        put("IMREQUDT", {{"REQKND", group}, {"REQNUM", reqnum}, {"URQNUM", urqnum}, {"PATNUM", patnum},
                         {"REQAMT", amount}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RESLT1", result}, {"RESLT2", answers}});
    }
    static insclaim::ClaimRow generalClaim()
    {
        insclaim::ClaimRow c;
        c.reqnum = kUnitClaim;
        c.reqtyp = "1";
        c.exmknd = "01";
        c.highestRound = "1";
        return c;
    }
    // Only builds the path. The folder does not exist until something writes to it.
    QString insFolder() const { return data_.filePath("InsFiles"); }
    QString backFolder() const { return data_.filePath("BackFiles"); }

private:
    QTemporaryDir data_;
};
