#pragma once

#include "Shared/components/RoundIconButton.h"

// A round frosted icon button over hero artwork; `label` is a localisation key.
class FrostedCircleButton : public RoundIconButton
{
    Q_OBJECT
public:
    FrostedCircleButton(const QString &systemImage, const QString &label, double size, QWidget *parent = nullptr);

    QString systemImage() const { return m_systemImage; }
    QString label() const { return m_label; }
    Look look(double hover) const override;

private:
    void updateTexts();

    QString m_systemImage;
    QString m_label;
};
