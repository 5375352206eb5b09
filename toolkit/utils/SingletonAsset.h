// Base of settings assets made in code that exist once per class between Create() and Release().
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Debug.h"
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
        if (_instance == nullptr) {
            throw UnsupportedOperationException(
                "インスタンスが存在しません。Create()メソッドを先に呼び出す必要があります。");
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    static void Create() {
        if (_instance != nullptr) throw UnsupportedOperationException("既にインスタンスが存在します。");
        if (_isLock) {
            throw ClosedLoopException(
                "OnEnable()で自身のInstanceプロパティを参照したため、"
                "初期化処理が再帰的に実行された可能性があります。");
        }
        // Released however creation ends, so a failed Create does not lock T for good.
        struct Unlock {
            ~Unlock() { _isLock = false; }
        } unlock;
        _isLock = true;
        Pointer made(new T());
        // The engine enables an asset as it creates it.
        static_cast<SingletonAsset&>(*made).OnEnable();
        _instance = made.release();
        static_cast<SingletonAsset&>(*_instance).OnCreate();
    }

    // The registry forgets the asset and hands it to the caller, who decides how long it lives.
    static Pointer Release() { return Pointer(std::exchange(_instance, nullptr)); }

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

    static inline bool _isLock = false;
    // A plain pointer: an asset still registered at exit is left to the process, since the log
    // its handlers write to may be gone by then.
    static inline T* _instance = nullptr;
};

}  // namespace Torvane::TVUL::Utils
