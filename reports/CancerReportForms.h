#pragma once
// The pages of the cancer-screening report, made anew for every visit: the
// record sheets (QuickRep1..5), the imaging and pathology pages (QuickRep6), the
// plain notices (QuickRep7) and the notices of the sealed mailer (QuickRep8).
#include "platform/report/Form.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace cancerreport {

// The names one organ's pages carry (organ 0 stomach .. 4 cervix).
struct OrganPage {
    QString organName;     // "위암", as the notice's first column shows it
    QString noticeTitle;   // "위암 검진 결과통보서"
    QString closing;       // "귀하의 위암 검진 결과를 위와 같이 통보합니다."
    QString sheetTitle;    // " 위암 검진 결과 기록지 "
    QString memoGroup;     // the guidance text's group, "GCJ"
    QString noticeBand, sealedBand, sheetReport;
    QString noticeStamp, sealedStamp, sheetStamp, sheetLogo, noticeLogo;
    // The suffix of the frame's element names: notice "71", sealed "81", sheet "1".
    QString noticeSuffix, sealedSuffix, sheetSuffix;
};
const OrganPage& OrganPageOf(int organ);

// The eight imaging and pathology pages, in band order.
struct ImagingPage {
    enum Kind { Radiology, Endoscopy, Pathology };
    QString band;       // "QRStringsBand1"
    QString suffix;     // "01": the suffix of the page's element names
    QString title;      // " 일반촬영 "
    QStringList items;  // examination item codes, read in this order
    Kind kind;
    QString logo;
};
const QList<ImagingPage>& ImagingPages();

std::unique_ptr<report::Form> MakeCancerReportForm();

}  // namespace cancerreport
