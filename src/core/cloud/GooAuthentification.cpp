/*
 * Starts the sign-in and picks where progress comes from once the answer arrives: the device's
 * record when not signed in, else the cloud save manager if there is one.
 */
#include "core/cloud/GooAuthentification.h"

#include "core/cloud/GooCloudSaveManager.h"
#include "core/records/SaveData.h"

namespace Korvane::Google {

namespace {

struct Account {
    bool Authentificated = false;
};

}  // namespace

bool GooAuthentification::Authentificated() { return State<Account>().Authentificated; }

void GooAuthentification::OnStart() {
    Log::Info("Try login Google Play Games!");
    GameServices::EnableDebugLog();
    GameServices::SignIn({this, &GooAuthentification::OnSignInAnswer});
}

void GooAuthentification::OnSignInAnswer(bool success) {
    // Only success is written, so a later failed answer leaves an earlier sign-in standing.
    if (success) State<Account>().Authentificated = true;
    Log::Info("GooglePlayGames Authentificated={}", Authentificated() ? "True" : "False");

    if (!Authentificated()) {
        SaveData::Reload();
    } else if (const auto cloud = GooCloudSaveManager::Instance()) {
        cloud->Load();
    }
}

}  // namespace Korvane::Google
