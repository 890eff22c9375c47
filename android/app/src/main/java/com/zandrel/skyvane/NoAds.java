package com.zandrel.skyvane;

/**
 * The build without an ad network: no banners or interstitials, and a rewarded video pays at
 * once, so the rewards the game offers for one stay within reach.
 */
public final class NoAds implements Ads {
    @Override
    public void showBanner(int placement) {}

    @Override
    public void hideBanner(int placement) {}

    @Override
    public void showInterstitial() {}

    @Override
    public void showRewardedVideo(Runnable onReward) {
        onReward.run();
    }
}
