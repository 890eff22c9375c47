package android.content;

import android.content.res.AssetManager;
import java.io.File;

public abstract class Context {
    public static final String VIBRATOR_SERVICE = "vibrator";

    public abstract Object getSystemService(String name);

    public abstract File getFilesDir();

    public abstract AssetManager getAssets();

    public abstract String getPackageCodePath();

    public abstract void startActivity(Intent intent);

    public final String getString(int id) {
        return null;
    }
}
