#pragma once
// The reads behind the breast, colorectal, liver and cervix pages of the
// cancer-screening report, and the code names of a print run read once each.
#include "records/visit/VisitKey.h"
#include "reports/OrganRules.h"

#include <QHash>
#include <optional>

namespace cancerreport {

// Code rows and guidance texts of one print run, each read once.
class CodeNames {
public:
    struct Row {
        QString name, text;  // DTLNME, DTLTXT
    };
    std::optional<Row> row(const QString& group, const QString& code);
    std::optional<QString> name(const QString& group, const QString& code);
    QString memo(const QString& group);  // the group's guidance text
    CodeLookup lookup();

private:
    QHash<QString, std::optional<Row>> rows_;
    QHash<QString, QString> memos_;
};

// `sheet`: also the reads only the record sheet needs.
BreastData ReadBreastData(const VisitDay& day, bool sheet);
ColonData ReadColonData(const VisitDay& day, bool sheet);
LiverData ReadLiverData(const VisitDay& day, bool sheet);
CervixData ReadCervixData(const VisitDay& day);

}  // namespace cancerreport
