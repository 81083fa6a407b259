package com.keltrin.host;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the host's activity. It writes down the calls that it gets, and has no "vespin_openTayjor", to show
 * what becomes of a missing method.
 */
public final class Activity {
  private final List<String> calls = new ArrayList<>();

  /** Notes the calling method's name and its arguments, each with its Java type. */
  private void note(Object... arguments) {
    String call = new Throwable().getStackTrace()[1].getMethodName();
    for (Object argument : arguments) call += " " + argument.getClass().getSimpleName() + ":" + argument;
    calls.add(call);
  }

  // For the test itself.
  public String vespin_takeCalls() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  public void vespin_callBack(String target, String method, String argument) throws InterruptedException {
    Thread other = new Thread(() -> Player.sendMessage(target, method, argument));
    other.start();
    other.join();
  }

  public int vespin_countCodePoints(String text) { return text.codePointCount(0, text.length()); }

  // Queries.
  public String vespin_lang() { return "host lang"; }
  public String vespin_dev_fac() { return "host dev_fac"; }
  public String vespin_dev_model() { return "host dev_model"; }
  public String vespin_pg() { return "host pg"; }
  public String vespin_ver() { return "host ver"; }
  public String vespin_os_ver() { return "host os_ver"; }
  public String vespin_channel() { return "host channel"; }
  public String vespin_aid() { return "host aid"; }
  public String vespin_umid() { return "host umid"; }
  public String vespin_hash() { return "host hash"; }
  public String vespin_network() { return "host network"; }
  public String vespin_getCountry() { return "host getCountry"; }
  public String vespin_getFirebaseToken() { return "host getFirebaseToken"; }
  public String vespin_getAdWords() { return "host getAdWords"; }
  public String vespin_imsi() { return null; }
  public int vespin_sdk_int() { return 34; }
  public int vespin_ver_code() { return -7; }
  public boolean vespin_isRoot() { return true; }
  public boolean vespin_isProxy() { return false; }
  public boolean vespin_debug() { return false; }
  public boolean vespin_isNetworkAvailable() { return true; }
  public boolean vespin_firebaseIsLogin() { return true; }
  public boolean vespin_isVPN() { throw new SecurityException("not allowed"); }
  public boolean vespin_isPreLoadIntersititialAd(String key) { return key.equals("break"); }
  public boolean vespin_isPreLoadVideoAdSuccess(String key) { return key.equals("bonus"); }

  // Commands.
  public void vespin_clearAdWords() { note(); }
  public void vespin_firebaseSignOut() { note(); }
  public void vespin_facebookLogin() { note(); }
  public void vespin_googleLogin() { note(); }
  public void vespin_directorInitSuccess() { note(); }
  public void vespin_hideSplashPage() { note(); }
  public void vespin_openAppInGooglePlay() { note(); }
  public void vespin_showBannerAdView() { note(); }
  public void vespin_hideBannerAdView() { note(); }
  public void vespin_showCenterBannerAd() { note(); }
  public void vespin_hideCenterBannerAd() { note(); }
  public void vespin_openFyber() { note(); }
  public void vespin_openIronsource() { note(); }
  public void vespin_queryPurchaseHistory() { note(); }
  public void vespin_virateCancel() { note(); }
  public void vespin_accountKitTokenCheck(String a) { note(a); }
  public void vespin_sendUID(String a) { note(a); }
  public void vespin_feedback(String a) { note(a); }
  public void vespin_share(String a) { note(a); }
  public void vespin_toast(String a) { note(a); }
  public void vespin_updateApp(String a) { note(a); }
  public void vespin_setAdConfig(String a) { note(a); }
  public void vespin_setAdLimitConfig(String a) { note(a); }
  public void vespin_preLoadInterstitialAd(String a) { note(a); }
  public void vespin_showInterstitialAd(String a) { note(a); }
  public void vespin_preLoadVideoAd(String a) { note(a); }
  public void vespin_showVideoAd(String a) { note(a); }
  public void vespin_clickSubscribeBtn(String a) { note(a); }
  public void vespin_openAppInGooglePlayByPg(String a) { note(a); }
  public void vespin_openWebPage(String a) { note(a); }
  public void vespin_openApp(String a) { note(a); }
  public void vespin_onEvent(String a) { note(a); }
  public void vespin_onFBEvent(String a) { note(a); }
  public void vespin_onProfileSignIn(String a) { note(a); }
  public void vespin_startLevel(String a) { note(a); }
  public void vespin_finishLevel(String a) { note(a); }
  public void vespin_failLevel(String a) { note(a); }
  public void vespin_clickInAppBtn(String a) { note(a); }
  public void vespin_copy(String a, String b) { note(a, b); }
  public void vespin_setIntstitlAdInterval(int a) { note(a); }
  public void vespin_onEventParam(String a, String b) { note(a, b); }
  public void vespin_onEventValue(String a, int b) { note(a, b); }
  public void vespin_onFBEvent(String a, double b) { note(a, b); }
  public void vespin_onFBEvent(String a, String b) { note(a, b); }
  public void vespin_onFBEvent(String a, double b, String c) { note(a, b, c); }
  public void vespin_setPlayerLevel(int a) { note(a); }
  public void vespin_vibrate(long a, int b) { note(a, b); }
}
