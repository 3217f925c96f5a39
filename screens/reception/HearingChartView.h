#pragma once
// The hearing chart: dB from -10 (top) to 110, x positions 1 to 9 labelled
// "125" .. "8K"; air and bone conduction left in blue, right in red, the 30 dB
// reference line dotted in fuchsia.
#include "screens/reception/ExamHistory.h"
#include <QWidget>

class HearingChartView : public QWidget {
    Q_OBJECT
public:
    explicit HearingChartView(QWidget* parent = nullptr) : QWidget(parent) {}
    void setChart(const hist::HearingChart& c)
    {
        chart_ = c;
        update();
    }
    void clear() { setChart({}); }
    const hist::HearingChart& chart() const { return chart_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    hist::HearingChart chart_;
};
