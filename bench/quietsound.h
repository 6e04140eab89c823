#pragma once

#include "platform/sound.h"

// A loudspeaker that plays nothing: the figures of these benchmarks are the window's own.
class QuietSound final : public platform::Sound {
public:
    void speak(const QStringList &) override {}
    void stopSpeaking() override {}
    void play(platform::Effect) override {}
    void setEnabled(bool) override {}
    bool isEnabled() const override { return false; }
};
