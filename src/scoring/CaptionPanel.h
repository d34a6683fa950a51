#pragma once
// A sunken panel that draws its caption like a classic window panel does:
// beside its child controls, right-aligned or left-aligned, vertically centred.
#include <QFrame>
#include <QString>

class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit CaptionPanel(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignRight);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment;
};
