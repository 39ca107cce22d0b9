"""Type stubs for mirovak_canvas.indicators: one function per Chart indicator method, over price arrays."""

from typing import NamedTuple

import numpy as np
from numpy.typing import ArrayLike, NDArray

Values = NDArray[np.float64]

class AdxResult(NamedTuple):
    adx: Values
    plus_di: Values
    minus_di: Values

class AroonResult(NamedTuple):
    up: Values
    down: Values

class AtrBandsResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class BollingerFilledResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class BollingerResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class ChandeKrollStopResult(NamedTuple):
    stop_long: Values
    stop_short: Values

class DonchianResult(NamedTuple):
    upper: Values
    lower: Values

class ElderRayResult(NamedTuple):
    bull: Values
    bear: Values

class EnvelopesResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class FisherTransformResult(NamedTuple):
    fisher: Values
    signal: Values

class IchimokuResult(NamedTuple):
    tenkan: Values
    kijun: Values
    senkou_a: Values
    senkou_b: Values
    chikou: Values

class KeltnerResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class KstResult(NamedTuple):
    kst: Values
    signal: Values

class MacdDefaultResult(NamedTuple):
    macd: Values
    signal: Values
    histogram: Values

class MacdResult(NamedTuple):
    macd: Values
    signal: Values
    histogram: Values

class PivotPointsResult(NamedTuple):
    pp: Values
    r1: Values
    r2: Values
    r3: Values
    s1: Values
    s2: Values
    s3: Values

class PriceChannelResult(NamedTuple):
    upper: Values
    lower: Values

class RviResult(NamedTuple):
    rvi: Values
    signal: Values

class SmiErgodicResult(NamedTuple):
    smi: Values
    signal: Values

class StochRsiResult(NamedTuple):
    k: Values
    d: Values

class StochasticResult(NamedTuple):
    k: Values
    d: Values

class SupertrendResult(NamedTuple):
    supertrend: Values
    direction: Values

class TrixResult(NamedTuple):
    trix: Values
    signal: Values

class TsiResult(NamedTuple):
    tsi: Values
    signal: Values

class VortexResult(NamedTuple):
    vi_plus: Values
    vi_minus: Values

def sma(close: ArrayLike, period: int) -> Values:
    """Simple Moving Average"""
def ema(close: ArrayLike, period: int) -> Values:
    """Exponential Moving Average"""
def wma(close: ArrayLike, period: int) -> Values:
    """Weighted Moving Average"""
def dema(close: ArrayLike, period: int) -> Values:
    """Double Exponential Moving Average"""
def tema(close: ArrayLike, period: int) -> Values:
    """Triple Exponential Moving Average"""
def trima(close: ArrayLike, period: int) -> Values:
    """Triangular Moving Average"""
def zlema(close: ArrayLike, period: int) -> Values:
    """Zero Lag EMA"""
def hma(close: ArrayLike, period: int) -> Values:
    """Hull Moving Average"""
def kama(close: ArrayLike, period: int) -> Values:
    """Kaufman Adaptive Moving Average"""
def mcginley(close: ArrayLike, period: int) -> Values:
    """McGinley Dynamic"""
def linear_regression(close: ArrayLike, period: int) -> Values:
    """Linear Regression"""
def rsi(close: ArrayLike, period: int) -> Values:
    """Relative Strength Index"""
def macd(close: ArrayLike, fast: int, slow: int, signal: int) -> MacdResult:
    """MACD"""
def macd_default(close: ArrayLike) -> MacdDefaultResult:
    """MACD with default settings (12, 26, 9)"""
def stochastic(high: ArrayLike, low: ArrayLike, close: ArrayLike, k: int, d: int) -> StochasticResult:
    """Stochastic Oscillator"""
def stoch_rsi(close: ArrayLike, period: int) -> StochRsiResult:
    """Stochastic RSI"""
def williams_r(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Williams %R"""
def cci(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Commodity Channel Index"""
def cmo(close: ArrayLike, period: int) -> Values:
    """Chande Momentum Oscillator"""
def roc(close: ArrayLike, period: int) -> Values:
    """Rate of Change"""
def momentum(close: ArrayLike, period: int) -> Values:
    """Momentum"""
def tsi(close: ArrayLike, r: int, s: int) -> TsiResult:
    """True Strength Index"""
def trix(close: ArrayLike, period: int) -> TrixResult:
    """TRIX"""
def fisher_transform(high: ArrayLike, low: ArrayLike, period: int) -> FisherTransformResult:
    """Fisher Transform"""
def pgo(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Pretty Good Oscillator"""
def dpo(close: ArrayLike, period: int) -> Values:
    """Detrended Price Oscillator"""
def rvi(open: ArrayLike, high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> RviResult:
    """Relative Vigor Index"""
def elder_ray(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> ElderRayResult:
    """Elder Ray"""
def awesome_oscillator(high: ArrayLike, low: ArrayLike) -> Values:
    """Awesome Oscillator"""
def accelerator_oscillator(high: ArrayLike, low: ArrayLike) -> Values:
    """Accelerator Oscillator"""
def ultimate_oscillator(high: ArrayLike, low: ArrayLike, close: ArrayLike) -> Values:
    """Ultimate Oscillator"""
def connors_rsi(close: ArrayLike) -> Values:
    """Connors RSI"""
def smi_ergodic(close: ArrayLike) -> SmiErgodicResult:
    """SMI Ergodic"""
def schaff_trend_cycle(close: ArrayLike) -> Values:
    """Schaff Trend Cycle"""
def kst(close: ArrayLike) -> KstResult:
    """Know Sure Thing"""
def coppock_curve(close: ArrayLike) -> Values:
    """Coppock Curve"""
def balance_of_power(open: ArrayLike, high: ArrayLike, low: ArrayLike, close: ArrayLike) -> Values:
    """Balance of Power"""
def bollinger(close: ArrayLike, period: int, multiplier: float) -> BollingerResult:
    """Bollinger Bands"""
def bollinger_filled(close: ArrayLike, period: int) -> BollingerFilledResult:
    """Bollinger Bands with filled cloud"""
def keltner(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> KeltnerResult:
    """Keltner Channel"""
def donchian(high: ArrayLike, low: ArrayLike, period: int) -> DonchianResult:
    """Donchian Channel"""
def envelopes(close: ArrayLike, period: int, percent: float) -> EnvelopesResult:
    """Envelopes"""
def atr_bands(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int, multiplier: float) -> AtrBandsResult:
    """ATR Bands"""
def price_channel(high: ArrayLike, low: ArrayLike, period: int) -> PriceChannelResult:
    """Price Channel"""
def supertrend(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int, multiplier: float) -> SupertrendResult:
    """Supertrend"""
def zigzag(close: ArrayLike, deviation: float) -> Values:
    """ZigZag"""
def psar(high: ArrayLike, low: ArrayLike) -> Values:
    """Parabolic SAR"""
def ichimoku(high: ArrayLike, low: ArrayLike, close: ArrayLike) -> IchimokuResult:
    """Ichimoku Cloud"""
def pivot_points(high: ArrayLike, low: ArrayLike, close: ArrayLike, timestamp: ArrayLike) -> PivotPointsResult:
    """Pivot Points"""
def chande_kroll_stop(high: ArrayLike, low: ArrayLike, close: ArrayLike) -> ChandeKrollStopResult:
    """Chande Kroll Stop"""
def obv(close: ArrayLike, volume: ArrayLike) -> Values:
    """On Balance Volume"""
def ad_line(high: ArrayLike, low: ArrayLike, close: ArrayLike, volume: ArrayLike) -> Values:
    """Accumulation/Distribution Line"""
def vpt(close: ArrayLike, volume: ArrayLike) -> Values:
    """Volume Price Trend"""
def nvi(close: ArrayLike, volume: ArrayLike) -> Values:
    """Negative Volume Index"""
def pvi(close: ArrayLike, volume: ArrayLike) -> Values:
    """Positive Volume Index"""
def vwap(high: ArrayLike, low: ArrayLike, close: ArrayLike, volume: ArrayLike, timestamp: ArrayLike) -> Values:
    """VWAP"""
def chaikin_oscillator(high: ArrayLike, low: ArrayLike, close: ArrayLike, volume: ArrayLike) -> Values:
    """Chaikin Oscillator"""
def cmf(high: ArrayLike, low: ArrayLike, close: ArrayLike, volume: ArrayLike, period: int) -> Values:
    """Chaikin Money Flow"""
def mfi(high: ArrayLike, low: ArrayLike, close: ArrayLike, volume: ArrayLike, period: int) -> Values:
    """Money Flow Index"""
def eom(high: ArrayLike, low: ArrayLike, volume: ArrayLike, period: int) -> Values:
    """Ease of Movement"""
def force_index(close: ArrayLike, volume: ArrayLike, period: int) -> Values:
    """Force Index"""
def adx(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> AdxResult:
    """Average Directional Index"""
def aroon(high: ArrayLike, low: ArrayLike, period: int) -> AroonResult:
    """Aroon"""
def aroon_oscillator(high: ArrayLike, low: ArrayLike, period: int) -> Values:
    """Aroon Oscillator"""
def vortex(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> VortexResult:
    """Vortex Indicator"""
def choppiness(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Choppiness Index"""
def qstick(open: ArrayLike, close: ArrayLike, period: int) -> Values:
    """QStick"""
def linear_regression_slope(close: ArrayLike, period: int) -> Values:
    """Linear Regression Slope"""
def atr(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Average True Range"""
def stddev(close: ArrayLike, period: int) -> Values:
    """Standard Deviation"""
def historical_volatility(close: ArrayLike, period: int) -> Values:
    """Historical Volatility"""
def ulcer_index(close: ArrayLike, period: int) -> Values:
    """Ulcer Index"""
def mass_index(high: ArrayLike, low: ArrayLike) -> Values:
    """Mass Index"""
