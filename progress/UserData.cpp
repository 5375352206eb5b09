// The player's saved record, at the values a fresh install starts with.
#include "progress/UserData.h"

#include "platform/util/DateTime.h"

// Gives each static field its starting value, which stands until StaticLoad finds a store entry
// for that field.
float User::Data::Coin = 0.f;
float User::Data::GachaCoin = 0.f;
int User::Data::StageID = 1;
int User::Data::PrevStageID = 0;
int User::Data::StartingLevel = 2;
float User::Data::MoneyExchangeRate = 2.f;
bool User::Data::IsSoundActive = true;
bool User::Data::IsVibrationActive = true;
int User::Data::HighScore = 0;
// A loaded list replaces all three elements, since LoadField clears the vector first.
std::vector<float> User::Data::Lv{1.f, 1.f, 1.f};
int User::Data::SaveStageID = -1;
int User::Data::StartLv = 1;
int User::Data::StartStaminaLv = 1;
int User::Data::StartCoinLv = 1;
std::string User::Data::LastQuitDateTime = Engine::DateTime::MinValue().ToString();
