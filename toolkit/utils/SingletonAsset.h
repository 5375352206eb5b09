// Base of settings assets made in code that exist once per class between Create() and Release().
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/RuntimeState.h"
#include "toolkit/utils/ClosedLoopException.h"
#include "toolkit/utils/TypeName.h"
#include "toolkit/utils/UnsupportedOperationException.h"

namespace Torvane::TVUL::Utils {

// class GameProcessManager : public SingletonAsset<GameProcessManager> { ... }; T needs a default
// constructor reachable from SingletonAsset<T>.
template <class T>
class SingletonAsset {
  public:
    // Destroying an asset runs its disable handler, then its destroy handler.
    struct Destroyer {
        void operator()(T* asset) const {
            if (asset == nullptr) return;
            SingletonAsset& base = *asset;
            base.OnDisable();
            base.OnDestroy();
            delete asset;
        }
    };
    using Pointer = std::unique_ptr<T, Destroyer>;

    static inline bool IsDebugLog = false;

    SingletonAsset(const SingletonAsset&) = delete;
    SingletonAsset& operator=(const SingletonAsset&) = delete;
    virtual ~SingletonAsset() = default;

    static T& Instance() {
        if (Slot().instance == nullptr) {
            throw UnsupportedOperationException(
                "インスタンスが存在しません。Create()メソッドを先に呼び出す必要があります。");
        }
        return *Slot().instance;
    }
    static bool HasInstance() { return Slot().instance != nullptr; }

    static void Create() {
        Registry& registry = Slot();
        if (registry.instance != nullptr)
            throw UnsupportedOperationException("既にインスタンスが存在します。");
        if (registry.locked) {
            throw ClosedLoopException(
                "OnEnable()で自身のInstanceプロパティを参照したため、"
                "初期化処理が再帰的に実行された可能性があります。");
        }
        // Released however creation ends, so a failed Create does not lock T for good.
        struct Unlock {
            Registry& registry;
            ~Unlock() { registry.locked = false; }
        } unlock{registry};
        registry.locked = true;
        Pointer made(new T());
        // The engine enables an asset as it creates it.
        static_cast<SingletonAsset&>(*made).OnEnable();
        registry.instance = std::move(made);
        static_cast<SingletonAsset&>(*registry.instance).OnCreate();
    }

    // The registry forgets the asset and hands it to the caller, who decides how long it lives.
    static Pointer Release() { return std::move(Slot().instance); }

  protected:
    SingletonAsset() = default;

    virtual void OnEnable() { DebugLog("OnEnable()"); }
    virtual void OnDisable() { DebugLog("OnDisable()"); }
    virtual void OnCreate() { DebugLog("OnCreate()"); }
    virtual void OnDestroy() { DebugLog("OnDestroy()"); }

  private:
    static void DebugLog(const char* handler) {
        if (IsDebugLog) Engine::Debug::Log(Toolkit::TypeName<T>() + "::" + handler);
    }

    // One registry per runtime: an asset still registered when its runtime ends goes with it. One
    // made while no runtime runs is left to the process, since the log its handlers write to may be
    // gone by the time the process ends.
    struct Registry {
        Pointer instance;
        bool locked = false;
    };
    static Registry& Slot() { return Engine::RuntimeState::Get<Registry>(); }
};

}  // namespace Torvane::TVUL::Utils
