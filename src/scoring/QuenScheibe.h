#pragma once
// The target display: a square tool window beside the ring counter and the
// training window that draws the target face with the shots of the current
// participant, the series values along its right edge, the ring total and
// the best Teiler. It stores its size and position when it is hidden.
#include "scoring/ScheibeModel.h"

#include <QImage>
#include <QWidget>
#include <functional>

class TQuenScheibeDlg : public QWidget, public ScheibeModel {
    Q_OBJECT
public:
    explicit TQuenScheibeDlg(QWidget* parent = nullptr);

    QWidget* Image1; // the whole client area; the bitmap is drawn stretched onto it

    void AddSchuss(int x, int y, int wert, int teiler);
    // Returns the index that was highlighted before (-1: none).
    int SelectSchuss(int index);
    // An index outside the list changes nothing.
    void DeleteSchuss(int index);
    void ClearSchuesse();
    void ZeigeSerienWert(int zeile, int serienSumme, int besterTeiler, bool zehntel);
    // Redraws face and shots; does nothing while the window is hidden.
    void PaintScheibe();
    void ZeichneSchuss(const SchussDaten_t& schuss, const QColor& farbe);

    // The ring counter's running total (`RingSumme`), shown by ZeigeSerienWert;
    // the counter sets it when it is created. Without it the total is 0.
    std::function<float()> RingSummeQuelle;

    // Shows the display as a window of `owner` (the ring counter or training),
    // so that it stays usable while that window or its opener is modal.
    void showFor(QWidget* owner);

    // The drawing surface (for the window's own painting and for tests).
    const QImage& bild() const { return m_bild; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void placeFromSettings();
    void FormHide();

    QImage m_bild;
};
