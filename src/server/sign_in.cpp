/*
 * Opens device sessions, proves who is signing in and creates accounts. A session belongs to a
 * device, found by the digest of its id. Authenticate accepts a provider key, an account index or
 * an email with a password; Login then ties the account to both session and device, which is what
 * lets a later login use the index alone. Join leaves the new account in the session, so that it
 * can log in the same way before any such tie exists.
 */
#include "server/endpoints.h"
#include "server/secrets.h"

namespace lyrabee::server {
namespace {

/// Kakao, Naver, Google, Facebook and guest.
constexpr std::string_view kProviderLetters = "KNGFT";

// Finds the device or adds it, so a returning device keeps its number. The whole session is
// replaced, including any account and `joined` it held.
void OpenSession(Call& call) {
  const std::string hash = LookupHash(call.NonEmptyText("deviceId"));
  int device = call.db.Int("SELECT id FROM devices WHERE hash = ?", hash);
  if (device == 0) device = call.db.Insert("INSERT INTO devices (hash) VALUES (?)", hash);
  call.session = {.id = NewSessionId(), .device = device};
}

// Login writes this link, so it names the account that last signed in on the device.
int AccountOfDevice(const Call& call) {
  return call.db.Int("SELECT account FROM devices WHERE id = ?", call.session.device);
}

/// A sign-in provider's account as the tables hold it.
struct ProviderKey {
  explicit ProviderKey(const Call& call)
      : letter(call.Text("sns")), hash(LookupHash(call.NonEmptyText("snsUserKey"))) {
    // The length is checked too, because find alone would accept an empty text or a run such as
    // "KN".
    Require(letter.size() == 1 && kProviderLetters.find(letter) != std::string::npos, Result::kBadRequest);
  }

  /// The account that joined with this key, or 0.
  int Account(Database& db) const {
    return db.Int("SELECT id FROM accounts WHERE provider = ? AND provider_hash = ?", letter, hash);
  }

  std::string letter;
  std::string hash;
};

void RequireFreeEmail(Call& call, const std::string& email) {
  Require(!email.empty(), Result::kBadRequest);
  Require(call.db.Int("SELECT id FROM accounts WHERE email = ?", email) == 0, Result::kEmailTaken);
}

int AuthenticateByPassword(Call& call) {
  const auto account =
      call.db.Row("SELECT id, password_hash FROM accounts WHERE email = ?", call.Email("userEmail"));
  if (!account) throw Refusal(Result::kUnknownAccount);
  // An account that joined through a provider has an empty hash, so it ends here with
  // kWrongPassword whatever is typed.
  Require(PasswordMatches(account->at("password_hash"), call.Text("userPassword")), Result::kWrongPassword);
  return account->at("id");
}

/// The account that a login record proves the right to, by whichever of its three forms is filled in.
int Authenticate(Call& call) {
  // A provider letter takes precedence over an index, and an index over email and password.
  const bool by_provider = !call.Text("sns").empty();
  const int index = call.Int("userIdx");
  if (!by_provider && index == 0) return AuthenticateByPassword(call);

  // The password form has returned by now and needs no session; the other two do.
  Require(!call.session.id.empty(), Result::kUnknownSession);
  if (by_provider) {
    const int account = ProviderKey(call).Account(call.db);
    Require(account != 0, Result::kUnknownAccount);
    return account;
  }
  // An index alone proves nothing, so it must be one that this device or session has already earned.
  Require(index == AccountOfDevice(call) || index == call.session.joined, Result::kNotSignedIn);
  // The device's link does not show that the account's row still exists.
  Require(call.db.Int("SELECT 1 FROM accounts WHERE id = ?", index) != 0, Result::kNotSignedIn);
  return index;
}

}  // namespace

Record ReloadResource(Call& call) { return {{"errMessageList", ErrorTable(call.language)}}; }

Record StartSession(Call& call) {
  OpenSession(call);
  return {{"appIdx", std::to_string(call.session.device)}, {"userIdx", AccountOfDevice(call)}};
}

// Proves the login without changing the session or the login count.
Record CheckLogin(Call& call) {
  Authenticate(call);
  return {};
}

Record Login(Call& call) {
  const int account = Authenticate(call);
  // Only a password login can arrive without a session, as Authenticate refuses the other forms.
  if (call.session.id.empty()) OpenSession(call);
  call.session.account = account;
  call.db.Run("UPDATE devices SET account = ? WHERE id = ?", account, call.session.device);
  call.db.Run("UPDATE accounts SET logins = logins + 1 WHERE id = ?", account);
  StampToday(call);
  return call.db
      .Rows(
          "SELECT id AS userIdx, email, provider AS sns, kid_name AS kidName, kid_age AS kidBirth,"
          " kid_sex AS kidSex FROM accounts WHERE id = ?",
          account)
      .at(0);
}

Record CheckProviderAccount(Call& call) {
  // Success means "not registered". The app takes the silent failure as its cue to sign in.
  Require(ProviderKey(call).Account(call.db) == 0, Result::kAlreadyDone);
  return {};
}

Record CheckEmail(Call& call) {
  RequireFreeEmail(call, call.Email("email"));
  return {};
}

Record Join(Call& call) {
  std::string provider;
  std::string provider_hash;
  // Without a provider both texts stay empty, and a password is needed instead.
  if (!call.Text("sns").empty()) {
    const ProviderKey key(call);
    Require(key.Account(call.db) == 0, Result::kProviderAccountTaken);
    provider = key.letter;
    provider_hash = key.hash;
  }
  const std::string email = call.Email("email");
  RequireFreeEmail(call, email);
  // Hashing is slow on purpose, so it waits until the key and the email have passed.
  const std::string password_hash = provider.empty() ? HashPassword(call.NonEmptyText("password")) : "";

  // Authenticate accepts this index from the same session.
  call.session.joined = call.db.Insert(
      "INSERT INTO accounts (email, password_hash, provider, provider_hash, name, marketing, joined_day)"
      " VALUES (?, ?, ?, ?, ?, ?, ?)",
      email, password_hash, provider, provider_hash, call.Text("name"), call.Int("marketingAgreeYn", 0, 1),
      call.now.day);
  SendWelcomeMessage(call, call.session.joined);
  return {{"userIdx", call.session.joined}};
}

Record SearchPassword(Call& /*call*/) { throw Refusal(Result::kNoMail); }

}  // namespace lyrabee::server
