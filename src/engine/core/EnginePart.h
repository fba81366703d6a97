#pragma once

/// Base of the parts that `Engine` owns one of each. The engine's own code reaches them through `Current()`;
/// client code uses the public faces (`Scenes`, `Input`, `Physics`, ...) instead.
template <class Part>
class EnginePart {
public:
    static Part& Current() { return *static_cast<Part*>(current); }
    static bool Exists() { return current != nullptr; }

    EnginePart(const EnginePart&) = delete;
    EnginePart& operator=(const EnginePart&) = delete;

protected:
    EnginePart() { current = this; }
    ~EnginePart() { current = nullptr; }

private:
    static inline EnginePart* current = nullptr;
};
