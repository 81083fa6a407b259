/*
 * Calls methods of a Java object through JNI and takes in messages that Java sends. JNI_OnLoad
 * stores the JVM, and until then no JavaHost can be made. Outgoing calls run inside a JniScope:
 * the signature is built from the C++ argument types, Invoke picks the JNI function by the kind of
 * result, and Check turns a Java exception into a C++ one. Incoming messages are only put in a
 * locked inbox on the sender's thread; a step of the frame loop later empties it and passes them
 * to the receiver.
 */
#include "platform/device/java_host.h"

#include <jni.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// In the order of `JavaHost::Value`'s alternatives.
constexpr std::array kTypeSignatures = {"V", "Z", "I", "J", "D", "Ljava/lang/String;"};
/// A field is found by its exact type: an activity on Android, any object on a plain JVM.
constexpr std::array kActivitySignatures = {"Landroid/app/Activity;", "Ljava/lang/Object;"};

std::atomic<JavaVM*> g_vm = nullptr;
std::mutex g_inboxLock;
std::vector<JavaHost::Message> g_inbox;
// The lock does not cover this one. The constructor writes it and DeliverMessages reads it, so a
// host belongs on the thread that steps the frame loop.
Delegate<const JavaHost::Message&> g_receiver;

/// JNI's own UTF-8 is a dialect that garbles emoji, so texts cross as UTF-16.
jstring ToJava(JNIEnv& env, const std::string& text) {
  // Broken bytes are replaced first, because utf8to16 throws on them. An emoji of four UTF-8 bytes
  // becomes two units.
  const std::u16string utf16 = utf8::utf8to16(utf8::replace_invalid(text));
  const std::vector<jchar> units(utf16.begin(), utf16.end());
  return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

// The length counts UTF-16 units, not characters. A null reference gives an empty text.
std::string FromJava(JNIEnv& env, jobject object) {
  if (!object) return {};
  const auto text = static_cast<jstring>(object);
  std::vector<jchar> units(static_cast<std::size_t>(env.GetStringLength(text)));
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
  std::string result;
  // What was converted before the bad unit stays in `result`: "ab", a lone surrogate and "c" give
  // "ab".
  try {
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
  } catch (const utf8::exception&) {
    // Half of a surrogate pair ends the text.
  }
  return result;
}

/// The calling thread's way into the JVM. Local references made during its life are freed with it.
class JniScope {
 public:
  // The thread must already be attached to the JVM; this does not attach it, but throws. The frame
  // promises room for 16 local references, of which each String argument and each class lookup
  // takes one.
  JniScope() {
    constexpr jint kLocalReferences = 16;
    JavaVM* vm = g_vm;
    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, kJniVersion) != JNI_OK) throw std::runtime_error("This thread has no JVM");
    m_env = static_cast<JNIEnv*>(env);
    m_env->PushLocalFrame(kLocalReferences);
  }
  ~JniScope() { m_env->PopLocalFrame(nullptr); }
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;

  JNIEnv* operator->() const { return m_env; }
  JNIEnv& operator*() const { return *m_env; }

  /// Turns a pending Java exception into ours.
  void Check(const std::string& subject) const {
    const jthrowable failure = m_env->ExceptionOccurred();
    if (!failure) return;
    // Most JNI functions may not be called while an exception is pending, so it is cleared before
    // its text is asked for. `toString` can throw as well, hence the second clear.
    m_env->ExceptionClear();
    const jmethodID toString =
        m_env->GetMethodID(m_env->GetObjectClass(failure), "toString", "()Ljava/lang/String;");
    const jobject description = m_env->CallObjectMethod(failure, toString);
    m_env->ExceptionClear();
    throw std::runtime_error(subject + ": " + FromJava(*m_env, description));
  }

 private:
  JNIEnv* m_env = nullptr;
};

// A String becomes a local reference, which is valid only until the caller's JniScope ends. An
// empty variant, which stands for void, is no argument and makes std::get throw.
jvalue ToJava(JNIEnv& env, const JavaHost::Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
  if (const auto* number = std::get_if<std::int32_t>(&value)) return {.i = *number};
  if (const auto* number = std::get_if<std::int64_t>(&value)) return {.j = *number};
  if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
  return {.l = ToJava(env, std::get<std::string>(value))};
}

// Only the type that `kind` holds matters, not its value. An exception from the Java method is
// left pending, so the caller has to run Check before it uses the result.
JavaHost::Value Invoke(JNIEnv& env, jobject target, jmethodID method, const jvalue* arguments,
                       const JavaHost::Value& kind) {
  if (std::holds_alternative<bool>(kind)) return env.CallBooleanMethodA(target, method, arguments) != 0;
  if (std::holds_alternative<std::int32_t>(kind)) return env.CallIntMethodA(target, method, arguments);
  if (std::holds_alternative<std::int64_t>(kind)) return env.CallLongMethodA(target, method, arguments);
  if (std::holds_alternative<double>(kind)) return env.CallDoubleMethodA(target, method, arguments);
  if (std::holds_alternative<std::string>(kind)) {
    const jobject text = env.CallObjectMethodA(target, method, arguments);
    // After an exception there is no text to read, and the string functions may not be called
    // while it is pending.
    return env.ExceptionCheck() ? std::string() : FromJava(env, text);
  }
  env.CallVoidMethodA(target, method, arguments);
  return {};
}

// Runs on whichever Java thread sends the message and uses the environment that it is handed. The
// texts are converted before the lock is taken, which keeps the lock short.
void JNICALL ReceiveMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring argument) {
  JavaHost::Message message{FromJava(*env, objectName), FromJava(*env, methodName), FromJava(*env, argument)};
  const std::scoped_lock lock(g_inboxLock);
  g_inbox.push_back(std::move(message));
}

// Empties the inbox in one move, so receivers run without the lock. A message sent while they run
// waits for the next delivery instead of deadlocking.
std::vector<JavaHost::Message> TakeMessages() {
  const std::scoped_lock lock(g_inboxLock);
  return std::exchange(g_inbox, {});
}

void DeliverMessages() {
  for (const JavaHost::Message& message : TakeMessages()) Guarded([&] { g_receiver(message); });
}

}  // namespace

// Defined here so that the header needs no JNI types. The reference is global because local ones
// end with their JniScope.
struct JavaHost::Activity {
  jobject globalReference = nullptr;
};

bool JavaHost::IsPresent() { return g_vm != nullptr; }

JavaHost::JavaHost(const std::string& playerClassName, Delegate<const Message&> onMessage)
    : m_activity(std::make_unique<Activity>()) {
  const JniScope env;
  std::string classPath = playerClassName;
  // JNI wants slashes: "com.example.Player" is looked up as "com/example/Player".
  std::ranges::replace(classPath, '.', '/');
  const jclass player = env->FindClass(classPath.c_str());
  env.Check(playerClassName);

  // Arrays, since the JDK's JNINativeMethod takes plain `char*`. Registering the function by hand
  // lets the class name be chosen at run time, with no exported symbol named after it.
  char name[] = "sendMessage";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod entry{name, signature, reinterpret_cast<void*>(&ReceiveMessage)};
  env->RegisterNatives(player, &entry, 1);
  env.Check(playerClassName);

  jfieldID field = nullptr;
  for (const char* type : kActivitySignatures) {
    // A failed lookup leaves an exception pending, which must go before the next try. The last
    // failure is not cleared, so the Check after the loop reports it.
    env->ExceptionClear();
    field = env->GetStaticFieldID(player, "currentActivity", type);
    if (field) break;
  }
  env.Check(playerClassName);
  const jobject activity = env->GetStaticObjectField(player, field);
  if (!activity) throw std::runtime_error(playerClassName + " has no current activity");
  m_activity->globalReference = env->NewGlobalRef(activity);
  // Set only after every lookup has succeeded, so a constructor that throws leaves the previous
  // receiver in place.
  g_receiver = onMessage;
  FrameLoop::AddStep(Phase::Network, DeliverMessages);
}

JavaHost::~JavaHost() {
  Guarded([this] { JniScope()->DeleteGlobalRef(m_activity->globalReference); });
}

// A string and an int32 with a bool result give "(Ljava/lang/String;I)Z". JNI matches this
// exactly, so an int32 never finds a method that takes a long.
JavaHost::Value JavaHost::Call(const std::string& methodName, std::span<const Value> arguments,
                               const Value& resultKind) const {
  const JniScope env;
  std::string signature = "(";
  std::vector<jvalue> packed;
  for (const Value& argument : arguments) {
    signature += kTypeSignatures.at(argument.index());
    packed.push_back(ToJava(*env, argument));
  }
  signature.append(")").append(kTypeSignatures.at(resultKind.index()));

  const jobject activity = m_activity->globalReference;
  const jmethodID method =
      env->GetMethodID(env->GetObjectClass(activity), methodName.c_str(), signature.c_str());
  // Must come before Invoke, which cannot be given a null method.
  env.Check(methodName + signature);
  Value result = Invoke(*env, activity, method, packed.data(), resultKind);
  // After a Java exception `result` means nothing, and this throws before it can be returned.
  env.Check(methodName + signature);
  return result;
}

}  // namespace Platform

// The JVM looks this function up by its plain name when it loads the library, so it stands outside
// the namespace. The version returned is the one that JniScope asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  Platform::g_vm = vm;
  return Platform::kJniVersion;
}
