// The European branch-check pages: each is its data drawn by the one renderer.
#include "checks/data/branch_pages_europe.hpp"
#include "ui/checks/branch_check_page.hpp"
#include "ui/shell/page_functions.hpp"

namespace kova {

#define KV_BRANCH_PAGE(name, data) \
    void page_##name(App& app, Ui& ui) { draw_branch_check(app, ui, data); }

KV_BRANCH_PAGE(at_check, AT_CHECK_PAGE)
KV_BRANCH_PAGE(be_check, BE_CHECK_PAGE)
KV_BRANCH_PAGE(ch_check, CH_CHECK_PAGE)
KV_BRANCH_PAGE(cz_check, CZ_CHECK_PAGE)
KV_BRANCH_PAGE(dk_check, DK_CHECK_PAGE)
KV_BRANCH_PAGE(fi_check, FI_CHECK_PAGE)
KV_BRANCH_PAGE(gr_check, GR_CHECK_PAGE)
KV_BRANCH_PAGE(hr_check, HR_CHECK_PAGE)
KV_BRANCH_PAGE(hu_check, HU_CHECK_PAGE)
KV_BRANCH_PAGE(ie_check, IE_CHECK_PAGE)
KV_BRANCH_PAGE(bg_check, BG_CHECK_PAGE)
KV_BRANCH_PAGE(cy_check, CY_CHECK_PAGE)
KV_BRANCH_PAGE(ee_check, EE_CHECK_PAGE)
KV_BRANCH_PAGE(is_check, IS_CHECK_PAGE)
KV_BRANCH_PAGE(lt_check, LT_CHECK_PAGE)
KV_BRANCH_PAGE(lu_check, LU_CHECK_PAGE)
KV_BRANCH_PAGE(lv_check, LV_CHECK_PAGE)
KV_BRANCH_PAGE(mt_check, MT_CHECK_PAGE)
KV_BRANCH_PAGE(pl_check, PL_CHECK_PAGE)
KV_BRANCH_PAGE(pt_check, PT_CHECK_PAGE)
KV_BRANCH_PAGE(ro_check, RO_CHECK_PAGE)
KV_BRANCH_PAGE(rs_check, RS_CHECK_PAGE)
KV_BRANCH_PAGE(se_check, SE_CHECK_PAGE)
KV_BRANCH_PAGE(nek_check, NEK_CHECK_PAGE)
KV_BRANCH_PAGE(sk_check, SK_CHECK_PAGE)
KV_BRANCH_PAGE(si_check, SI_CHECK_PAGE)
KV_BRANCH_PAGE(tse_check, TSE_CHECK_PAGE)
KV_BRANCH_PAGE(dbn_check, UA_CHECK_PAGE)
KV_BRANCH_PAGE(nen_check, NEN_CHECK_PAGE)

#undef KV_BRANCH_PAGE

}  // namespace kova
