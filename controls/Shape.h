#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

// A filled rectangle with a one-pixel outline (the dark strips behind the fields).
class TShape : public QWidget {
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr) : QWidget(parent) {}
    void SetColors(const QColor &fill, const QColor &outline);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_outline = Qt::black;
};

}  // namespace controls
