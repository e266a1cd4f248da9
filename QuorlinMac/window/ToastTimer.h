#pragma once

#include <QObject>

#include <chrono>

class DesktopModel;
class OneShotTimer;

// Takes the model's toast down once it has been up for its time; a toast raised again (a newer
// message or the same one) gets its full time from then. Runs on the model's timer source.
class ToastTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds shownFor{2200};

    explicit ToastTimer(DesktopModel &model, QObject *parent = nullptr);

private:
    OneShotTimer *m_timer;
};
