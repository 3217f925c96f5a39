#pragma once
// Fixture of the package-line tests: the visit "P0001" reserved on kDay (kind "01",
// round "1"), its package lines, the package and item masters of 2025 and the
// tables of the visit's added and planned items, answers and findings.
#include "VisitFixture.h"
#include "records/master/RIMOCODET.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPAKGNT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVPT.h"

// The visit key of the standard visit, as arguments.
#define VISIT "P0001", kDay, "1", "1", "01", "1"

class PackageLineTest : public VisitTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "IMPAKGKT",
                "IMPAKCMT", "IMPAKCDT", "IMPAKGNT", "QVSITEMT", "IMOCODMT", "IMOCODET"};
    }
    void SetUp() override;

    // A line of the standard visit: package pkg of kind type, examined on kDay,
    // priced from 2025; then the given values.
    static IMRESVPTRow lineRow(const QString& pkg, const QString& type, ColumnTexts given = {})
    {
        IMRESVPTRow r{.PATNUM = "P0001",
                      .EXMDAT = kDay,
                      .EXMSBK = "1",
                      .EXMTYP = "1",
                      .EXMKND = "01",
                      .EXMSEQ = "1",
                      .PKGCOD = pkg,
                      .PKGNME = "패키지 " + pkg,
                      .PKGTYP = type,
                      .PKGAMT = "30000",
                      .CSTAMT = "20000",
                      .INSAMT = "10000",
                      .ORDDAT = kDay,
                      .EXAMYY = "2025"};
        return setColumns(r, given);
    }
    static void line(const QString& pkg, const QString& type, ColumnTexts given = {})
    {
        RIMRESVPT().Insert(lineRow(pkg, type, given));
    }
    // The package master row of pkg in 2025, round "1", order type "1"; then the given values.
    static void master(const QString& pkg, ColumnTexts given = {})
    {
        IMPAKGMTRow r{.EXAMYY = "2025",
                      .EXMSEQ = "1",
                      .PKGCOD = pkg,
                      .PKGNME = "package " + pkg,
                      .PKGNM2 = "표시 " + pkg,
                      .PKGAMT = "50000",
                      .CSTAMT = "30000",
                      .INSAMT = "20000",
                      .PKGTYP = "A",
                      .ORDTYP = "1",
                      .STADAT = "20250101",
                      .ENDDAT = "99999999"};
        putRow(setColumns(r, given));
    }
    // An item of the 2025 item master, in use and addable; then the given values.
    static void item(const QString& code, const QString& exmamt, const QString& insamt, ColumnTexts given = {})
    {
        QVSITEMTRow r{.EXAMYY = "2025",
                      .EXMCOD = code,
                      .EXMNMK = "short " + code,
                      .EXMNME = "item " + code,
                      .SLIPCD = "S" + code.right(3),
                      .ROOMCD = "R" + code.right(3),
                      .EXMAMT = exmamt,
                      .INSAMT = insamt,
                      .MALELP = "1",
                      .MALEHP = "9",
                      .FELELP = "2",
                      .FELEHP = "8",
                      .RSTUNT = "mg",
                      .RSLTYP = "D",
                      .USETYP = "Y",
                      .ADDTYP = "Y",
                      .SPCCOD = "SP",
                      .TUBCOD = "TB",
                      .PRNGRP = "G1",
                      .PRNSEQ = "001"};
        putRow(setColumns(r, given));
    }
    // An item of a package in 2025; then the given values.
    static void packageItem(const QString& pkg, const QString& code, ColumnTexts given = {})
    {
        IMPAKGDTRow r{.EXAMYY = "2025",
                      .EXMSEQ = "1",
                      .PKGCOD = pkg,
                      .EXMCOD = code,
                      .EXMAMT = "0",
                      .INSAMT = "0",
                      .ORDTYP = "1",
                      .USETYP = "Y"};
        putRow(setColumns(r, given));
    }
    static void code(const QString& group, const QString& dtlcod, const QString& name)
    {
        putRow(IMOCODMTRow{.GRPCOD = group, .DTLCOD = dtlcod, .DTLNME = name, .USETYP = "Y"});
    }
    static void detailCode(const QString& group, const QString& dtlcod, const QString& dtlcd2)
    {
        putRow(IMOCODETRow{.GRPCOD = group, .DTLCOD = dtlcod, .DTLCD2 = dtlcd2, .USETYP = "Y"});
    }
    // A row of a table of a later step (added items IMEXAMAT, planned items IMEXAMDT,
    // answers IMPOLL1T, findings IMJUDGMT) of the standard visit; then the given values.
    static void laterRow(const QString& table, std::vector<std::pair<QString, QString>> given,
                         const QString& database = "QVSOCSD");
    static void added(const QString& code, ColumnTexts given = {});

    // The lines as "PKGCOD/EXMDAT/ORDDAT", in key order.
    static QStringList lines(const QString& database = "QVSOCSD")
    {
        return column(database,
                      "SELECT PKGCOD || '/' || EXMDAT || '/' || COALESCE(ORDDAT, '') FROM IMRESVPT "
                      "ORDER BY PATNUM, EXMDAT, EXMSEQ, PKGCOD");
    }
};
