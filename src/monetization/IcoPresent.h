#pragma once

#include "platform/core/Component.h"

/// The gift icon: it stays on screen only while the device can reach the internet. At its
/// start it asks for one well-known page; a network failure removes it, any answer keeps it.
class IcoPresent : public eng::Component {
public:
    static constexpr const char* kCheckUrl = "https://example.com/";

    void start() override;
    void update() override;
    void onDestroy() override;

    void ShowRewad();

private:
    int request_ = 0;
};
