#pragma once

namespace eng {

/// A component whose alpha the "alpha" tracks of legacy clips drive (the interface's canvas
/// group of an object).
class IAnimatedAlpha {
public:
    virtual ~IAnimatedAlpha() = default;
    virtual void setAnimatedAlpha(float alpha) = 0;
};

} // namespace eng
