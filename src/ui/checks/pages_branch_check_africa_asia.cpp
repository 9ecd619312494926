// The African and Asian branch-check pages: each is its data drawn by the one renderer.
#include "checks/data/branch_pages_africa_asia.hpp"
#include "ui/checks/branch_check_page.hpp"
#include "ui/shell/page_functions.hpp"

namespace kova {

#define KV_BRANCH_PAGE(name, data) \
    void page_##name(App& app, Ui& ui) { draw_branch_check(app, ui, data); }

KV_BRANCH_PAGE(pk_check, PK_CHECK_PAGE)
KV_BRANCH_PAGE(sg_check, SG_CHECK_PAGE)
KV_BRANCH_PAGE(ms_check, MS_CHECK_PAGE)
KV_BRANCH_PAGE(ng_check, NG_CHECK_PAGE)
KV_BRANCH_PAGE(tz_check, TZ_CHECK_PAGE)
KV_BRANCH_PAGE(ug_check, UG_CHECK_PAGE)
KV_BRANCH_PAGE(mw_check, MW_CHECK_PAGE)
KV_BRANCH_PAGE(mz_check, MZ_CHECK_PAGE)
KV_BRANCH_PAGE(na_check, NA_CHECK_PAGE)
KV_BRANCH_PAGE(rw_check, RW_CHECK_PAGE)
KV_BRANCH_PAGE(zm_check, ZM_CHECK_PAGE)
KV_BRANCH_PAGE(zw_check, ZW_CHECK_PAGE)
KV_BRANCH_PAGE(vtc_check, VTC_CHECK_PAGE)
KV_BRANCH_PAGE(jec_check, JEC_CHECK_PAGE)
KV_BRANCH_PAGE(kec_check, KEC_CHECK_PAGE)
KV_BRANCH_PAGE(thai_check, THAI_CHECK_PAGE)
KV_BRANCH_PAGE(ao_check, AO_CHECK_PAGE)
KV_BRANCH_PAGE(eg_check, EG_CHECK_PAGE)
KV_BRANCH_PAGE(gh_check, GH_CHECK_PAGE)
KV_BRANCH_PAGE(ke_check, KE_CHECK_PAGE)
KV_BRANCH_PAGE(ma_check, MA_CHECK_PAGE)
KV_BRANCH_PAGE(bn_check, BN_CHECK_PAGE)
KV_BRANCH_PAGE(lk_check, LK_CHECK_PAGE)
KV_BRANCH_PAGE(kh_check, KH_CHECK_PAGE)
KV_BRANCH_PAGE(dz_check, DZ_CHECK_PAGE)
KV_BRANCH_PAGE(gb_check, GB_CHECK_PAGE)
KV_BRANCH_PAGE(hk_check, HK_CHECK_PAGE)
KV_BRANCH_PAGE(bw_check, BW_CHECK_PAGE)
KV_BRANCH_PAGE(ae_check, AE_CHECK_PAGE)
KV_BRANCH_PAGE(bh_check, BH_CHECK_PAGE)
KV_BRANCH_PAGE(kw_check, KW_CHECK_PAGE)
KV_BRANCH_PAGE(om_check, OM_CHECK_PAGE)
KV_BRANCH_PAGE(ir_check, IR_CHECK_PAGE)
KV_BRANCH_PAGE(il_check, IL_CHECK_PAGE)
KV_BRANCH_PAGE(qa_check, QA_CHECK_PAGE)
KV_BRANCH_PAGE(sa_check, SA_CHECK_PAGE)
KV_BRANCH_PAGE(ba_check, BA_CHECK_PAGE)
KV_BRANCH_PAGE(md_check, MD_CHECK_PAGE)
KV_BRANCH_PAGE(mk_check, MK_CHECK_PAGE)
KV_BRANCH_PAGE(puil_check, PUIL_CHECK_PAGE)
KV_BRANCH_PAGE(is732_check, IS732_CHECK_PAGE)

#undef KV_BRANCH_PAGE

}  // namespace kova
