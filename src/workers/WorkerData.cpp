#include "workers/WorkerData.h"

#include <cmath>
#include <string>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/SignificantDigits.h"
#include "platform/Localization.h"

namespace dv {

namespace {

// Name keys of the workers, worker id = position in the list. Workers n, n + 35 and n + 70
// share one face, so those three names are all women's or all men's.
const std::vector<std::string>& WorkerNameKeys() {
    static const std::vector<std::string> keys = {
        /*   1 */ "Anna_Berg",      "Boris_Novak",   "Clara_Keller", "Dmitri_Lindqvist", "Elena_Moreau",
        /*   6 */ "Felix_Petrov",   "Greta_Schulz",  "Hugo_Rossi",   "Irina_Sokol",      "Jonas_Brandt",
        /*  11 */ "Katya_Fischer",  "Leon_Horvat",   "Mila_Jansen",  "Nikolai_Kowalski", "Olga_Larsen",
        /*  16 */ "Pavel_Marino",   "Quinn_Nielsen", "Rosa_Orlov",   "Stefan_Popescu",   "Tanya_Quist",
        /*  21 */ "Umar_Richter",   "Vera_Santos",   "Walter_Toth",  "Xenia_Urban",      "Yuri_Vogel",
        /*  26 */ "Zoe_Weber",      "Adrian_Yilmaz", "Bianca_Zima",  "Caspar_Abbott",    "Daria_Baker",
        /*  31 */ "Emil_Carter",    "Fiona_Dalton",  "Gustav_Ellis", "Helga_Foster",     "Igor_Grant",
        /*  36 */ "Jana_Hayes",     "Kirill_Irwin",  "Lena_Jensen",  "Marek_Kane",       "Nadia_Lowe",
        /*  41 */ "Oskar_Mercer",   "Petra_Nash",    "Roman_Oakley", "Sonja_Pike",       "Tomas_Reed",
        /*  46 */ "Ulla_Shaw",      "Viktor_Tate",   "Wanda_Upton",  "Zeno_Webb",        "Yasmin_Vance",
        /*  51 */ "Bruno_Ziegler",  "Alina_Young",   "Carmen_Amsel", "Denis_Bauer",      "Edith_Cole",
        /*  56 */ "Filip_Dorn",     "Gloria_Engel",  "Henrik_Falk",  "Ines_Gross",       "Jakob_Hahn",
        /*  61 */ "Karin_Iversen",  "Lukas_Jung",    "Marta_Krause", "Nils_Lange",       "Orla_Maier",
        /*  66 */ "Pietro_Neumann", "Rita_Ott",      "Simon_Pohl",   "Tessa_Roth",       "Ugo_Stein",
        /*  71 */ "Valeria_Thiel",  "Wim_Unger",     "Yvonne_Voss",  "Zoltan_Wolf",      "Berta_Bloom",
        /*  76 */ "Arno_Adler",     "Dora_Drake",    "Cyril_Crane",  "Frida_Gale",       "Erik_Fox",
        /*  81 */ "Hanna_Hill",     "Gleb_Hart",     "Julia_Lake",   "Ivo_Knox",         "Lidia_North",
        /*  86 */ "Kasper_Moss",    "Yara_Cliff",    "Nora_Quill",   "Otto_Rowe",        "Paula_Stone",
        /*  91 */ "Rafael_Thorn",   "Sabina_Vale",   "Timur_West",   "Una_Wood",         "Vlad_Ash",
        /*  96 */ "Wilma_Birch",    "Milan_Park",    "Zara_Dale",    "Anton_Frost",      "Beatrix_Glen",
        /* 101 */ "Cosmo_Heath",    "Delia_Marsh",   "Elias_Ridge",  "Flora_Snow",       "Goran_Storm",
    };
    return keys;
}

constexpr int kReductionCooler = 5;  // "cheapworkers"
constexpr int kExactPriceRows = 12;
constexpr int kPriceDigits = 6;

// Each worker costs six times the one before; past row 12 the table keeps 6 digits.
double PriceBaseOf(int workerId) {
    const double exact = 100 * std::pow(6.0, workerId - 1);
    return workerId <= kExactPriceRows ? exact : RoundToSignificantDigits(exact, kPriceDigits);
}

// The avatars come round again every 35 workers.
int PicIdOf(int workerId) { return (workerId - 1) % WorkerData::kAvatarCount + 1; }

}  // namespace

WorkerData::WorkerData(const GameDataController& data, const Localization& localization, const CoolerData& coolers)
    : localization_(localization),
      coolers_(coolers),
      totalWorkerMined_(data.GetTotalMiningAmount()),
      workerMiningDataList_(data.GetWorkerMiningDataList()) {
    // Only a damaged save hires more workers than the table has.
    if (workerMiningDataList_.size() > kWorkerCount) workerMiningDataList_.resize(kWorkerCount);
}

const std::map<int, Worker>& WorkerData::GetWorkerList() {
    if (workerList_.empty()) WorkerListData();
    return workerList_;
}

// Names are translated once here: a later language switch renames the workers
// only in the next run.
void WorkerData::WorkerListData() {
    const double reduction = GetWorkerReduction();
    const Localization& localization = localization_;
    for (int id = 1; id <= kWorkerCount; ++id) {
        const double priceBase = PriceBaseOf(id);
        workerList_.insert_or_assign(id, Worker{id, PicIdOf(id), localization.Translate(WorkerNameKeys()[id - 1]),
                                                priceBase, priceBase * reduction});
    }
}

double WorkerData::GetWorkerReduction() const {
    const double value = coolers_.GetCooler(kReductionCooler).GetCurrentUpgradeData();
    return value == 0 ? 1 : value;
}

void WorkerData::UpdateWorkerListPrice() {
    GetWorkerList();
    const double reduction = GetWorkerReduction();
    for (auto& [id, worker] : workerList_) worker.UpdatePrice(reduction);
}

double WorkerData::GetMinedAmount(int workerId) const {
    if (workerId < 1 || workerId > static_cast<int>(workerMiningDataList_.size())) return 0;
    return workerMiningDataList_[workerId - 1];
}

void WorkerData::UpdateMinedAmount(int workerId, double addAmount) {
    if (workerId < 1 || workerId > static_cast<int>(workerMiningDataList_.size())) return;
    // A pass worth more than a double holds is no pass: the tallies keep what they had.
    const double tally = workerMiningDataList_[workerId - 1] + addAmount;
    const double total = totalWorkerMined_ + addAmount;
    if (!std::isfinite(tally) || !std::isfinite(total)) return;
    workerMiningDataList_[workerId - 1] = tally;
    totalWorkerMined_ = total;
}

}  // namespace dv
