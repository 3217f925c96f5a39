#pragma once
// The charts of the care screen: the horizontal bar chart of the ten-year risk
// and appraisal tabs (one bar per row, its label on the left and its value as a
// percentage at its end, over an axis from 0 to a fixed or the largest value) and
// the trend lines of the result sheet (one point per date, marked with its value).
#include "screens/outpatient/CareEvaluation.h"
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace vc080 {

struct ChartBar {
    QString label;
    double value = 0;
    QColor colour;
};

// A value as "#,##0.### %": grouped thousands, at most three decimals, no trailing zeros.
QString PercentText(double value);

}  // namespace vc080

class CareBarChart : public QWidget {
    Q_OBJECT
public:
    explicit CareBarChart(QWidget* parent = nullptr) : QWidget(parent) { setMinimumHeight(120); }
    // `axisMax` 0 scales the axis to the largest bar.
    void setBars(const QList<vc080::ChartBar>& bars, double axisMax = 0)
    {
        bars_ = bars;
        axisMax_ = axisMax;
        update();
    }
    void clear() { setBars({}); }
    const QList<vc080::ChartBar>& bars() const { return bars_; }
    double axisMax() const { return axisMax_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<vc080::ChartBar> bars_;
    double axisMax_ = 0;
};

class CareLineChart : public QWidget {
    Q_OBJECT
public:
    explicit CareLineChart(QWidget* parent = nullptr) : QWidget(parent) { setMinimumHeight(180); }
    void setTrend(const vc080::Trend& t)
    {
        trend_ = t;
        update();
    }
    const vc080::Trend& trend() const { return trend_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    vc080::Trend trend_;
};
