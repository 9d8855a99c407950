#pragma once

namespace engine {

/// The base of the application delegate, which the Java side's lifecycle calls reach.
class Application {
public:
    Application() { shared = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (shared == this) shared = nullptr;
    }

    /// Null until the delegate is made.
    static Application* current() { return shared; }

    bool run() { return initInstance() && launch(); }

    virtual bool initInstance() = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline Application* shared = nullptr;
};

}  // namespace engine
