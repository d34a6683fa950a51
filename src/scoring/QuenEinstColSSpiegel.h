#pragma once
// "Einstellungen Scheibenspiegel": the twelve colours of the shot holes on the
// target display, each changed in the settings at once when a colour is
// confirmed (also when the dialog is then left with "A&bbrechen").
#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class ShotColourCircle;

class TQuenEinstColSSpiegelDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQuenEinstColSSpiegelDlg(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    // Shape0er .. Shape10er by ring value, then Shapeuebr (the other shots).
    std::array<ShotColourCircle*, 12> Shapes{};
    QPushButton* ButtonOk;
    QPushButton* ButtonHilfe1;
    QPushButton* ButtonAbbrechen;

    // The colour picker of one circle (left button; other buttons do nothing).
    void Shape8erMouseDown(int index, Qt::MouseButton button);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
};

// One circle of the dialog: filled with its colour, cross-hatched while the
// colour picker for it is open.
class ShotColourCircle : public QWidget {
    Q_OBJECT
public:
    ShotColourCircle(int index, QWidget* parent);
    int index() const { return m_index; }
    QColor colour() const { return m_colour; }
    bool hatched() const { return m_hatched; }
    void setColour(const QColor& c);
    void setHatched(bool hatched);
    QSize sizeHint() const override { return {40, 40}; }

signals:
    void pressed(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_index;
    QColor m_colour;
    bool m_hatched = false;
};
