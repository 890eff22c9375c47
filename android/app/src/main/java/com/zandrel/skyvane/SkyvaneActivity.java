package com.zandrel.skyvane;

import android.content.ActivityNotFoundException;
import android.content.Context;
import android.content.Intent;
import android.content.res.AssetManager;
import android.net.Uri;
import android.os.Build;
import android.os.Bundle;
import android.os.VibrationEffect;
import android.os.Vibrator;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.BufferedReader;
import java.io.File;
import java.io.FileOutputStream;
import java.io.FileReader;
import java.io.FileWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Writer;

/**
 * The game on SDL's activity. The game calls the public methods below by name from its own
 * thread, with int arguments, and hears back through {@link HostBridge}.
 */
public class SkyvaneActivity extends SDLActivity {
    private static final String TAG = "Skyvane";
    private static final String BRIDGE_OBJECT = "KorvatAdsManager";
    private static final String PACKED_ASSETS = "game";
    private static final long PULSE_MS = 40;
    private static final int COPY_BUFFER_BYTES = 64 * 1024;

    private Ads ads;

    /** The ad network; the build without one rewards videos at once. */
    protected Ads createAds() {
        return new NoAds();
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        ads = createAds();
        super.onCreate(savedInstanceState);
        // Waits in HostBridge until the game takes messages.
        HostBridge.sendMessage(BRIDGE_OBJECT, "SendChannelInfo", getString(R.string.channel));
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "main"};
    }

    // Runs on SDL's thread before the game starts, so the copy does not hold up the UI.
    @Override
    protected String[] getArguments() {
        File assets = new File(getFilesDir(), PACKED_ASSETS);
        try {
            unpackAssets(assets);
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the game's data: " + e);
        }
        return new String[] {
            "--assets", assets.getPath(),
            "--store", new File(getFilesDir(), "prefs.db").getPath(),
            "--log", new File(getFilesDir(), "skyvane.log").getPath(),
        };
    }

    public void ShowBanner(int num) {
        runOnUiThread(() -> ads.showBanner(num));
    }

    public void VisableBanner(int num) {
        runOnUiThread(() -> ads.hideBanner(num));
    }

    public void ShowChaPing() {
        runOnUiThread(() -> ads.showInterstitial());
    }

    public void ShowVideo() {
        runOnUiThread(() -> ads.showRewardedVideo(
                () -> HostBridge.sendMessage(BRIDGE_OBJECT, "VideoRewardCallBack", "1")));
    }

    public void OppoMoreGame() {
        Intent page = new Intent(Intent.ACTION_VIEW, Uri.parse(getString(R.string.more_games_url)));
        try {
            startActivity(page);
        } catch (ActivityNotFoundException e) {
            Log.w(TAG, "no app opens the more-games page: " + e);
        }
    }

    public void OutGame(int code) {
        runOnUiThread(this::finish);
    }

    /** A test-panel button: {@code times} short pulses. */
    public void createVibrator(int times) {
        long[] pattern = new long[2 * Math.max(times, 0)];
        for (int i = 0; i < pattern.length; ++i) {
            pattern[i] = PULSE_MS;
        }
        Vibrator vibrator = vibrator();
        if (vibrator == null || pattern.length == 0) {
            return;
        }
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            vibrator.vibrate(VibrationEffect.createWaveform(pattern, -1));
        } else {
            vibrator.vibrate(pattern, -1);
        }
    }

    public void vibrate(int milliseconds) {
        Vibrator vibrator = vibrator();
        if (vibrator == null || milliseconds <= 0) {
            return;
        }
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) {
            vibrator.vibrate(VibrationEffect.createOneShot(milliseconds, VibrationEffect.DEFAULT_AMPLITUDE));
        } else {
            vibrator.vibrate(milliseconds);
        }
    }

    private Vibrator vibrator() {
        Vibrator vibrator = (Vibrator) getSystemService(Context.VIBRATOR_SERVICE);
        return vibrator != null && vibrator.hasVibrator() ? vibrator : null;
    }

    // The game reads its data as files: the packed copy is written out once per installed APK.
    // (java.nio.file and InputStream.transferTo are missing below Android 8 and 13.)
    private void unpackAssets(File target) throws IOException {
        File stamp = new File(target, ".unpacked");
        String apk = String.valueOf(new File(getPackageCodePath()).lastModified());
        if (stamp.isFile()) {
            try (BufferedReader in = new BufferedReader(new FileReader(stamp))) {
                if (apk.equals(in.readLine())) {
                    return;
                }
            }
        }
        // A file a newer APK no longer has must not linger: every map file present is played.
        deleteTree(target);
        copyAssets(getAssets(), PACKED_ASSETS, target);
        try (Writer out = new FileWriter(stamp)) {
            out.write(apk);
        }
    }

    private static void copyAssets(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            File parent = target.getParentFile();
            if (parent != null && !parent.isDirectory() && !parent.mkdirs()) {
                throw new IOException("cannot make " + parent);
            }
            byte[] buffer = new byte[COPY_BUFFER_BYTES];
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                for (int read; (read = in.read(buffer)) > 0; ) {
                    out.write(buffer, 0, read);
                }
            }
            return;
        }
        for (String child : children) {
            copyAssets(assets, path + "/" + child, new File(target, child));
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) {
                deleteTree(child);
            }
        }
        if (file.exists() && !file.delete()) {
            Log.w(TAG, "cannot delete " + file);
        }
    }
}
